# The sales parameters screen as GERENTE (company 1) on the demo group: the list,
# a change through the editor and its tab tree, the close question and the delete
# question.
expect-form TF_ParametrosVenda
expect F_ParametrosVenda caption "Parâmetros Módulo de Vendas"
expect cxGridParametros rows "3"

# Change company 1: the selector is disabled; every top-level tab can be chosen.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
expect F_ParametrosVendaDetalhe caption "Detalhes Parâmetros Módulo de Vendas"
expect DBLookupComboBox1 enabled "false"
expect PageControl1 page "Parâmetros Gerais"
choose PageControl1 "Estoque"
choose PageControl1 "Pedido"
choose pgPedidos "Data Entrega"
choose pgDataEntrega "Exceções"
choose PageControl1 "Faturamento"
choose PageControl4 "Nota Fiscal Eletrônica"
choose PageControl5 "Autorização Download XML"
choose PageControl4 " Fundeinfra "
choose PageControl1 "Frete"
choose PageControl2 "Saídas - CTRC"
choose PageControl6 "Notas de Saída"
choose PageControl1 "Expedição"
choose PageControl1 "Recepção de Produtos"
choose PageControl1 "ICMS"
choose PageControl1 "Crédito e Cobrança"
choose pgCreditoCobranca "Lembrete Vencimento"
choose PageControl1 "Certificado Inspeção Sanitária"
choose PageControl1 "Devolução Nota de Saída"
choose PageControl1 "Integração"
choose PageControl8 "Sistema Monitoramento"
choose pgcLayoutIntegracao "Apisul"
expect pgcLayoutIntegracao page "Apisul"
set-field PERCENTUAL_LIMITE_TROCA "7"
click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select percentual_limite_troca from zavro_ven.parametros where codigo_empresa = 1" "7"

# A change left with "Sair" asks; No discards it.
click btnAltera
set-field PERCENTUAL_LIMITE_TROCA "9"
answer no
click B_Sair
expect-message confirmation "Dados alterados. Deseja gravar o registro?"
expect-form TF_ParametrosVenda
expect-sql "select percentual_limite_troca from zavro_ven.parametros where codigo_empresa = 1" "7"

# Deleting asks; No touches nothing.
answer no
click btnExclui
expect-message confirmation "Deseja excluir registro?"
expect-sql "select count(*) from zavro_ven.parametros" "3"
close
