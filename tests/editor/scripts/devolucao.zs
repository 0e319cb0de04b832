# The returns tab as GERENTE of company 1: the stored cancellation codes locked, the
# write-off type following the abatement, an account of another company refused.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Devolução Nota de Saída"
expect DBEdit95 enabled "false"
expect SpeedButton44 enabled "false"
expect DBEdit97 enabled "false"

# "Utiliza Abatimento de Título" shows the write-off type; the other box does not.
expect DBEdit23 visible "true"
check DBCheckBox16 off
expect DBEdit23 visible "false"
expect b_BaixaDev visible "false"
check DBCheckBox43 on
expect DBEdit23 visible "false"
check DBCheckBox16 on
expect DBEdit23 visible "true"

# Company 2's account is refused for company 1, clearing number, key and name.
type DBEDT_Conta "778899"
leave
expect-message warning "Conta Corrente não localizada ou não cadastrada!"
expect DBEDT_Conta focused "true"
expect-field CONTA_BANCARIA ""
expect-field CONTA_COMPENSACAO_DEV ""
expect-field DESCRICAO_CONTA ""
type DBEDT_Conta "123456"
leave
expect DBTXT_Conta caption "BANCO DO BRASIL - MATRIZ"

# A payable write-off type is refused on the receivable side.
type DBEDT_BaixaReceber "4"
leave
expect-message warning "Tipo de Baixa Receber não localizado ou não permitido para a Operação!"
type DBEDT_BaixaReceber "3"
leave

click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select conta_compensacao_dev||'/'||tipo_baixa_compen_dev_receber||'/'||incluir_nota_dev_reg_entrada from zavro_ven.parametros where codigo_empresa = 1" "1/3/1"
close
