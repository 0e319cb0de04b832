# GERENTE on company 1: a refused save journals nothing; a save journals the old and the
# new value; the field's history (Ctrl+H in the editor) and the list's journal show it
# with its tab and caption.
expect-form TF_ParametrosVenda
click btnAltera
expect-form TF_ParametrosVendaDetalhe
set-field PERCENTUAL_LIMITE_TROCA "7"
set-field CODIGO_BAIXA_CANCELAMENTO_NOTA ""
click B_Grava
expect-message error "É necessário informar o ""Tipo Baixa"", aba Faturamento / Cancelamento Nota. Verifique!"
expect-sql "select count(*) from zavro_ven.parametros_historico" "0"
set-field CODIGO_BAIXA_CANCELAMENTO_NOTA "2"
click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select valor_anterior || ' > ' || valor_novo || ' ' || usuario from zavro_ven.parametros_historico where nome_campo = 'PERCENTUAL_LIMITE_TROCA'" "2.5 > 7 GERENTE"

# The history of the exchange limit, from the editor's menu key on its edit.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
key DBEdit4 "Ctrl+H"
expect-form TF_DiarioParametros
expect F_DiarioParametros caption "Histórico do Campo: Limite Troca"
expect cxGridDiario rows "1"
expect-cell cxGridDiario 1 "Valor Anterior" "2.5"
expect-cell cxGridDiario 1 "Valor Novo" "7"
expect-cell cxGridDiario 1 "Usuário" "GERENTE"
click B_Sair
expect-form TF_ParametrosVendaDetalhe
click B_Sair
expect-no-message
expect-form TF_ParametrosVenda

# The journal of the list: the current company over the last 30 days.
click btnHistorico
expect-form TF_DiarioParametros
expect F_DiarioParametros caption "Histórico de Alterações dos Parâmetros"
expect edtEmpresa text "1"
expect cxGridDiario rows "1"
expect-cell cxGridDiario 1 Aba "Parâmetros Gerais"
expect-cell cxGridDiario 1 Campo "Limite Troca"
expect-cell cxGridDiario 1 "Operação" "Alteração"
type edtEmpresa "2"
click B_Pesquisa
expect cxGridDiario rows "0"
click B_Sair
expect-form TF_ParametrosVenda
