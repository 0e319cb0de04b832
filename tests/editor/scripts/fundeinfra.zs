# The Fundeinfra page as GERENTE of company 1, whose record generates the title:
# unchecking the generation clears the six fields and their labels, and saving with
# it on and no account is stopped; the due day steps with the arrow keys; a cost
# object without a description is refused.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Faturamento"
choose PageControl4 " Fundeinfra "
expect lblDescricaoContaContabil caption "FUNDEINFRA A RECOLHER"
expect lblDescricaoFornecedor caption "SECRETARIA DE ESTADO DA ECONOMIA DE GOIÁS"

check cbkGerarFundeinfra off
expect-field CONTA_CONTABIL_FUNDEINFRA ""
expect-field FORNECEDOR_FUNDEINFRA ""
expect-field TIPO_IMPOSTO_FUNDEINFRA ""
expect-field EMPRESA_LOCAL_FUNDEINFRA ""
expect-field ESPECIE_FUNDEINFRA ""
expect lblDescricaoContaContabil caption ""
expect lblDescricaoFornecedor caption ""
expect lblDescricaoImpostoFundeinfra caption ""
expect dbeContaContabil enabled "false"
expect btnContaContabilFundeinfra enabled "false"

check cbkGerarFundeinfra on
expect dbeContaContabil enabled "true"
expect-field CONTA_CONTABIL_FUNDEINFRA ""
click B_Grava
expect-message warning "Ao marcar o parâmetro ""Gerar Título Pagar Recolhimento Fundeinfra"" é obrigatório informar o campo ""Conta Contábil""."
expect-form TF_ParametrosVendaDetalhe

# An account of another company is refused; the company's own is described.
type dbeContaContabil "9999999"
leave
expect-message warning "Conta Contábil não encontrada, por favor, verifique"
expect-field CONTA_CONTABIL_FUNDEINFRA ""
type dbeContaContabil "2103005"
leave
expect lblDescricaoContaContabil caption "FUNDEINFRA A RECOLHER"
# The due day is a spin edit: the arrow keys step it.
expect dbsDiaVencimento text "10"
key dbsDiaVencimento Up
key dbsDiaVencimento Up
key dbsDiaVencimento Up
key dbsDiaVencimento Down
expect dbsDiaVencimento text "12"
leave
expect-field DIAS_VENCIMENTO_FUNDEINFRA "12"

# A cost object without a description is refused and keeps the focus.
exec-sql "INSERT INTO ZAVRO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (77, ' ', 1)"
type dbeObjetoCusto "10"
leave
expect lblDescricaoObjetoCusto caption "ADMINISTRATIVO"
type dbeObjetoCusto "77"
leave
expect-message warning "Objeto Custo não encontrado, por favor, verifique!"
expect dbeObjetoCusto focused "true"
expect lblDescricaoObjetoCusto caption ""
type dbeObjetoCusto ""
leave

answer no
click B_Sair
expect-message confirmation "Dados alterados. Deseja gravar o registro?"
expect-form TF_ParametrosVenda
expect-sql "select conta_contabil_fundeinfra||'/'||fornecedor_fundeinfra from zavro_ven.parametros where codigo_empresa = 1" "2103005/504"
close
