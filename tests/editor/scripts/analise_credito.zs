# The credit analysis page as GERENTE of company 1: the switch enables the page,
# "Utiliza" shows the ranges, a range touching another is refused, a range after
# it is stored at once together with the record, and a range with users is kept.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Crédito e Cobrança"
choose pgCreditoCobranca "Análise Crédito"
expect Pn_AlcadaParaAprovacao visible "false"
expect SpB_CopiarRegrasAnaliseCredito enabled "false"
check chkAtivarControleAnaliseCredito on
expect SpB_CopiarRegrasAnaliseCredito enabled "true"
choose RG_AlcadaParaAprovacao "Utiliza"
expect Pn_AlcadaParaAprovacao visible "true"
expect colAprovarCredito visible "false"

# 5.000.000,00 is the last range's final value: touching counts as overlapping.
click MenuItem4
cell Grid_Alcadas "Valor Inicial" "5000000"
cell Grid_Alcadas "Valor Final" "9000000"
leave
expect-message warning "Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!"
expect-sql "select count(*) from zavro_ven.alcada_limite_credito" "3"
cell Grid_Alcadas "Valor Inicial" "5000000.01"
leave
expect-no-message
expect-sql "select count(*) from zavro_ven.alcada_limite_credito where valor_inicial = 5000000.01 and valor_final = 9000000" "1"
# The record was saved with the range.
expect-sql "select ativar_controle_anali_credito||'/'||alcada_aprovar_avfinanceira from zavro_ven.parametros where codigo_empresa = 1" "1/1"

# The first range has users: its "Usuário" button opens the lookup of the suite's users,
# and cancelling it adds nothing.
row Grid_Alcadas 1
click View_UsuarioAutorizadosUSUARIO 1
expect-form TF_PesquisaGlobalXE
click B_Cancela
expect-form TF_ParametrosVendaDetalhe
expect-sql "select count(*) from zavro_ven.alcada_limite_credito_usuario" "4"
# It is not deleted.
click MenuItem6
expect-message warning "Existe Usuários Autorizados Cadastrado para essa faixa."
expect-sql "select count(*) from zavro_ven.alcada_limite_credito" "4"
close
