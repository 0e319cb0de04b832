# The invoicing tab as GERENTE: a new record for company 3 made and saved from the screen
# (the rural-producer series set on the series page), then the grid's switches, the freight
# retention and the freight modalities of company 1.
click btnNovo
expect-form TF_ParametrosVendaDetalhe
choose DBLookupComboBox1 "( 03) FRIGORÍFICO BOI FORTE S.A. - FILIAL CAMPINAS"
choose PageControl1 "Faturamento"
choose PageControl4 "Espécie / Série Notas Fiscais"
type DBEdit_SERIE ""
type DBEdit_SERIE_NFE_ENT_PRODUTOR_RURAL "920"
leave
expect-field SERIE "-"
type DBEdit_SERIE_NFE_SAI_PRODUTOR_RURAL "969"
leave
choose PageControl4 "Cancelamento Nota"
type DBEdit37 "1"
leave
expect DBText26 caption "LIQUIDAÇÃO NORMAL"
type DBEdit48 "02"
leave
expect DBText29 caption "PEDIDO DE BAIXA"
click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select serie||'/'||serie_nfe_ent_produtor_rural||'/'||serie_nfe_sai_produtor_rural||'/'||codigo_baixa_cancelamento_nota from zavro_ven.parametros where codigo_empresa = 3" "-/920/969/1"

# Company 1: the billing-date control proposes ten days before today.
row cxGridParametros 1
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Faturamento"
expect DBVerticalGrid_Faturamento rowheaderwidth "450"
set-field DATA_INICIO_CONTROLE_FAT ""
cell DBVerticalGrid_Faturamento DBVerticalGrid_FaturamentoATIVAR_CONTROLE_DT_FATURAMENTO "Não"
expect DBVerticalGrid_FaturamentoDATA_INICIO_CONTROLE_FAT contentstyle "cxStyle3"
expect DBVerticalGrid_FaturamentoDATA_INICIO_CONTROLE_FAT headerstyle "cxStyle3"
cell DBVerticalGrid_Faturamento DBVerticalGrid_FaturamentoATIVAR_CONTROLE_DT_FATURAMENTO "Sim"
expect DBVerticalGrid_FaturamentoDATA_INICIO_CONTROLE_FAT contentstyle "cxStyle2"
expect DBVerticalGrid_FaturamentoDATA_INICIO_CONTROLE_FAT headerstyle "cxStyle34"

# The DANFE history lists the versions of the record's company.
choose PageControl4 "Dados Adicionais Danfe"
click b_modificaDanfe
expect-form TF_ParametrosVendaDetalheHistoricoDadosAdicionais
expect cxGrid1 rows "2"
click B_Sair
expect-form TF_ParametrosVendaDetalhe

# "SEMPRE Informar manualmente" needs the invoicing method M.
exec-sql "update zavro.config_zavro set calculo_faturamento = 'METODO_P'"
cell DBVerticalGrid_Faturamento DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO "SEMPRE Informar manualmente"
expect-message warning "Informar manualmente o horário de saída é permitido somente quando o método de faturamente for ""M"""
expect-field HORA_SAIDA_FATURAMENTO "0"

# The freight retention: the user's check starts the rate at 0; unchecking clears rate and CFOP.
choose PageControl4 "Frete"
expect pgFrete page "Geral"
check DBCheckBox37 on
check chkRetencaoICMSFrete on
expect-field RETENCAO_ICMS_FRETE_ALIQUOTA "0"
type edtAliquotaICMSFrete "12"
set-field RETENCAO_ICMS_FRETE_CFOP "5102"
check chkRetencaoICMSFrete off
expect-field RETENCAO_ICMS_FRETE_ALIQUOTA ""
expect-field RETENCAO_ICMS_FRETE_CFOP ""

# A freight modality is added through its dialog; its code must be one of 0, 1, 2, 3, 4
# and 9, and it is written when the dialog saves it.
choose pgFrete "Modalidade"
exec-sql "delete from zavro_fis.modalidade_frete_nfe where codigo_modalidade_frete = '9'"
click btnAdicionaModalidade
expect-form TF_ParametrosVendaDetalheModalidadeFrete
expect F_ParametrosVendaDetalheModalidadeFrete caption "Detalhes Modalidade Frete"
type edtCodigo "5"
type edtDescricao "SEM FRETE"
choose rdgTipoTransporte "-"
click B_Grava
expect-message error "Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9"
expect-form TF_ParametrosVendaDetalheModalidadeFrete
type edtCodigo "9"
click B_Grava
expect-no-message
expect-form TF_ParametrosVendaDetalhe
expect-sql "select descricao||'/'||tipo_transporte from zavro_fis.modalidade_frete_nfe where codigo_modalidade_frete = '9'" "SEM FRETE/X"
expect-cell cxGridModalidade 6 "Tipo Transporte" "-"
# Deleting asks first; the row goes at once.
row cxGridModalidade 6
answer no
click btnExcluiModalidade
expect-message confirmation "Deseja excluir registro?" buttons yes-no
expect-sql "select count(*) from zavro_fis.modalidade_frete_nfe where codigo_modalidade_frete = '9'" "1"
answer yes
click btnExcluiModalidade
expect-message confirmation "Deseja excluir registro?" buttons yes-no
expect-sql "select count(*) from zavro_fis.modalidade_frete_nfe where codigo_modalidade_frete = '9'" "0"

click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select count(*) from zavro_ven.parametros where codigo_empresa = 1 and data_inicio_controle_fat = trunc(sysdate) - 10" "1"
close
