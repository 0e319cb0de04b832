# The Safe Trace and Multi CT-e pages as GERENTE of company 1: a customer added to
# the Safe Trace integration stays when the record's changes are discarded, and
# saving with Multi CT-e on and no category lands on the category; the API is chosen
# from its list.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Integração"
choose PageControl8 "Safe Trace - Garantia Procedência"
expect btnIncluirClienteSafeTrace enabled "false"
check ckbRealizaIntegracaoSafeTrace on
expect btnIncluirClienteSafeTrace enabled "true"
type edtSenhaSafeTrace "segredo"
expect edtSenhaSafeTrace text "*******"

# The lookup offers the customers not yet in the integration.
click btnIncluirClienteSafeTrace
expect-form TF_PesquisaGlobalXE
row DBGrid1 1
click B_OK
expect-form TF_ParametrosVendaDetalhe
expect-cell cxGridClientesSafeTrace 1 "Razão Social" "CASA DE CARNES DO ZÉ LTDA"
expect-sql "select count(*) from zavro_fin.cliente where ativo_safe_trace = 1" "1"

# Multi CT-e on without a category: the save stops on "Categoria CTe".
choose PageControl8 "Multi CTe"
check ckbAtivarIntegracaoMultiCTe on
click B_Grava
expect-message warning "Ao marcar o parâmetro ""Ativar Integração Multi CTe"" é obrigatório informar os campos ""Categoria CTe"" e ""Categoria CTe Complementar""."
expect-form TF_ParametrosVendaDetalhe
expect PageControl8 page "Multi CTe"
expect dbeCategoriaCTe focused "true"

# The API is chosen from its list and described at once.
click btnAPIIntegracaoMultiCTe
expect-form TF_PesquisaGlobalXE
row DBGrid1 6
click B_OK
expect-form TF_ParametrosVendaDetalhe
expect-field ID_INTEGRACAO_API_MULTI_CTE "6"
expect txtAPIIntegracaoMultiCTe caption "MULTI CT-E"

# Discarding the record's changes keeps the customer.
answer no
click B_Sair
expect-message confirmation "Dados alterados. Deseja gravar o registro?"
expect-form TF_ParametrosVenda
expect-sql "select integra_safe_trace from zavro_ven.parametros where codigo_empresa = 1" "0"
expect-sql "select razao_social from zavro_fin.cliente where ativo_safe_trace = 1" "CASA DE CARNES DO ZÉ LTDA"
close
