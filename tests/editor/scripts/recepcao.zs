# The product reception tab as GERENTE of company 1: an inactive layout is refused,
# the blocking box fills the default observation, which is stored with the record.
exec-sql "update zavro_ven.parametros set observacao = null where codigo_empresa = 1"
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Recepção de Produtos"
choose PageControl7 "Geral"

type dbLayoutTesteira "7"
leave
expect-message error "O Layout (7) encontra-se inativo! Por favor, verifique! "
expect dbLayoutTesteira focused "true"
expect-field DESCRICAO_LAYOUT_TST_RECEPCAO ""
type dbLayoutTesteira "3"
leave
expect-field DESCRICAO_LAYOUT_TST_RECEPCAO "TESTEIRA DE CARCAÇA"

# Blocking returned labels: the sector and reason open up and the observation gets its default.
choose PageControl7 "Devolução Entrada Física"
check CkB_AtivaBloqueioAutomaticoEtiquetas off
expect Edit_CodigoSetor enabled "false"
expect Memo_ObservacaoBloqueioEtiquetas readonly "true"
expect Memo_ObservacaoBloqueioEtiquetas text ""
check CkB_AtivaBloqueioAutomaticoEtiquetas on
expect Edit_CodigoSetor enabled "true"
expect Memo_ObservacaoBloqueioEtiquetas text "Bloqueado automaticamente na Devolução para análise da Qualidade"
type Edit_CodigoSetor "QLD"
leave
type Edt_CodigoMotivoBloqueio "LIB"
leave
expect-message warning "Motivo Bloqueio LIBERAÇÃO PELA QUALIDADE não é do tipo de Bloqueio."
type Edt_CodigoMotivoBloqueio "DEV"
leave

# A shelf-life permission is written at once, before the record is saved.
choose PageControl7 "Permissões"
expect grdUsuarioPermissaoRecep rows "1"
click btnUsuarioPermissaoPedido
expect-form TF_PesquisaGlobalXE
row DBGrid1 1
click B_OK
expect-form TF_ParametrosVendaDetalhe
expect grdUsuarioPermissaoRecep rows "2"
expect-sql "select count(*) from zavro_ven.permissao_controle_vida_recep where codigo_empresa = 1" "2"
click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select ativa_bloqueio_devolucao||'/'||id_setor_industria||'/'||id_motivo_bloqueio||'/'||id_layout_testeira_recepcao||'/'||observacao from zavro_ven.parametros where codigo_empresa = 1" "1/2/1/3/Bloqueado automaticamente na Devolução para análise da Qualidade"
close
