# The sales parameters screen as GERENTE (company 1) on the demo group: the list,
# a change through the editor and its tab tree, the carrier's lookup, the close
# question and the delete question.
expect-form TF_ParametrosVenda
expect F_ParametrosVenda caption "Parâmetros Módulo de Vendas"
expect cxGridParametros rows "3"
expect-cell cxGridParametros 1 Empresa "1"
expect-cell cxGridParametros 1 "Razão Social" "FRIGORÍFICO BOI FORTE S.A."
expect-cell cxGridParametros 3 cxGridParametrosDBTVCODIGO_EMPRESA "4"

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
choose pgcLayoutIntegracao "Ravex 1.0"
expect pgcLayoutIntegracao page "Ravex 1.0"
set-field PERCENTUAL_LIMITE_TROCA "7"
click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select percentual_limite_troca from zavro_ven.parametros where codigo_empresa = 1" "7"

# The carrier's lookup on the general tab: its grid read cell by cell, sorted by a
# title click, then left with Cancela; nothing changed, so Sair asks nothing.
click btnAltera
click SpeedButton1
expect-form TF_PesquisaGlobalXE
expect DBGrid1 rows "3"
expect-cell DBGrid1 1 "Descrição" "EXPRESSO PANTANAL CARGAS LTDA"
expect-cell DBGrid1 3 "Código" "1"
title-click DBGrid1 "Código"
expect-cell DBGrid1 1 "Código" "1"
expect-cell DBGrid1 1 "Descrição" "TRANSPORTES RODOFRIO LTDA"
click B_Cancela
expect-form TF_ParametrosVendaDetalhe
expect DBEdit5 text "1"
click B_Sair
expect-no-message
expect-form TF_ParametrosVenda

# A change left with "Sair" asks; No discards it.
click btnAltera
set-field PERCENTUAL_LIMITE_TROCA "9"
answer no
click B_Sair
expect-message confirmation "Dados alterados. Deseja gravar o registro?" title "" buttons yes-no-cancel
expect-form TF_ParametrosVenda
expect-sql "select percentual_limite_troca from zavro_ven.parametros where codigo_empresa = 1" "7"

# Deleting asks; No touches nothing.
answer no
click btnExclui
expect-message confirmation "Deseja excluir registro?" buttons yes-no
expect-sql "select count(*) from zavro_ven.parametros" "3"
close
