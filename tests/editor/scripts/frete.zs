# The freight tab as GERENTE of company 1: a debit expense type refused where only
# credit ones are allowed, the delivery-fee switch, the CT-e switch, and the values saved.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Frete"
expect PageControl10 page "Fechamento Frete de Venda"
expect PageControl2 page "Entradas - CTRC"
expect Label35 caption "Conta Contábil"

# A debit expense type in "Despesa Descarga": refused, description and stored key emptied.
type edtDespesaDescarga "100"
leave
expect-field SEQUENCIAL_TIPO_DESPESA_DESCAR "1"
type edtDespesaDescarga "200"
leave
expect-message warning "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."
expect edtDespesaDescarga focused "true"
expect-field SEQUENCIAL_TIPO_DESPESA_DESCAR ""
expect-field DESCRICAO_DESPESA_DESCARGA ""
type edtDespesaDescarga "102"
leave
expect-field SEQUENCIAL_TIPO_DESPESA_DESCAR "3"

# The delivery fee is typed while its switch is on and emptied when it goes off.
expect edtDespesaTaxaEntrega readonly "true"
check ckbCalcularTaxaEntregaSetor on
expect edtDespesaTaxaEntrega readonly "false"
type edtDespesaTaxaEntrega "101"
leave
expect-field DESPESA_TAXA_ENTREGA "2"
expect-field DESCRICAO_DESPESA_TAXA_ENTREGA "TAXA DE ENTREGA"
check ckbCalcularTaxaEntregaSetor off
expect edtDespesaTaxaEntrega readonly "true"
expect btnDespesaTaxaEntrega enabled "false"
expect-field DESPESA_TAXA_ENTREGA ""
expect-field CODIGO_DESPESA_TAXA_ENTREGA ""

# The empty local company reads as the title's own.
choose PageControl2 "Entradas - CTRC"
type DBEdit35 ""
leave
expect-field EMPRESA_LOCAL "A Empresa Local será a mesma do título"

# Without the CT-e its settings are disabled and keep their values.
choose PageControl2 "CT-e"
expect DBEdit76 enabled "true"
check DBCheckBox57 off
expect GroupBox25 enabled "false"
expect DBEdit76 enabled "false"
expect DBEdit84 enabled "false"
expect edtEmitente enabled "true"
expect-field VERSAO_LAYOUT_CTE "4.00"
type edtEmitente "1001"
leave
expect-message warning "ATENÇÃO! Emitente não localizado, por favor verifique!"
expect edtEmitente focused "true"
type edtEmitente "1003"
leave
expect-field RAZAO_EMITENTE "FROTA PRÓPRIA BOI FORTE"

# An issuing carrier whose entity is inactive: an error, the focus stays.
exec-sql "INSERT INTO ZAVRO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA, TIPO_ENTIDADE, CPF_CNPJ) VALUES (1090, 1090, 'TRANSPORTES CERRADO LTDA', 'CERRADO', 0, 'J', '44555666000190')"
exec-sql "INSERT INTO ZAVRO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (90, 'TRANSPORTES CERRADO LTDA', 1090, 1)"
type edtEmitente "1090"
leave
expect-message error "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "
expect edtEmitente focused "true"
type edtEmitente "1003"
leave

# The collection instruction's lookup leaves the focus where it was.
focus edtEmitente
click btnInstCobranca
expect-form TF_PesquisaGlobalXE
click B_Cancela
expect-form TF_ParametrosVendaDetalhe
expect edtEmitente focused "true"
expect edtInstCobranca focused "false"

click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select utiliza_cte||'/'||versao_layout_cte||'/'||taxa_entrega_setor||'/'||nvl(despesa_taxa_entrega,-1)||'/'||sequencial_tipo_despesa_descar from zavro_ven.parametros where codigo_empresa = 1" "0/4.00/0/-1/3"
close
