# The list's "Comparar" as GERENTE: the group compared, the discount of returns copied
# from company 1 to 2 and 4 after the preview; 4 has no discount type and is refused
# with the rule's message, 2 is saved.
expect-form TF_ParametrosVenda
exec-sql "UPDATE zavro_ven.parametros SET abatimento_titulo_devolucao = 0, codigo_baixa_devolucao = (SELECT codigo_baixa_devolucao FROM zavro_ven.parametros WHERE codigo_empresa = 1) WHERE codigo_empresa = 2"
exec-sql "UPDATE zavro_ven.parametros SET abatimento_titulo_devolucao = 0, codigo_baixa_devolucao = NULL WHERE codigo_empresa = 4"
click btnComparaParametros
expect-form TF_ComparaParametros
expect F_ComparaParametros caption "Comparar Parâmetros entre Empresas"
expect edtEmpresas text "1, 2, 4"
expect edtOrigem text "1"
expect-cell grdDiferencas 92 Aba "Devolução Nota de Saída"
expect-cell grdDiferencas 92 Campo "Utiliza Abatimento de Título"
expect-cell grdDiferencas 92 Coluna "ABATIMENTO_TITULO_DEVOLUCAO"
expect-cell grdDiferencas 92 "Empresa 1" "1"
expect-cell grdDiferencas 92 "Empresa 2" "0"
expect-cell grdDiferencas 92 "Empresa 4" "0"
row grdDiferencas 92
answer yes
click B_CopiarCampo
expect-message confirmation "Copiar da empresa 1:\nEmpresa 2 - Devolução Nota de Saída › Utiliza Abatimento de Título: ""0"" → ""1""\nEmpresa 4 - Devolução Nota de Saída › Utiliza Abatimento de Título: ""0"" → ""1""\n\nConfirma a cópia?" buttons yes-no
expect-message warning "Empresa 2: gravada.\nEmpresa 4: recusada - Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!\n"
expect-sql "select abatimento_titulo_devolucao from zavro_ven.parametros where codigo_empresa = 2" "1"
expect-sql "select abatimento_titulo_devolucao from zavro_ven.parametros where codigo_empresa = 4" "0"
expect-cell grdDiferencas 92 "Empresa 2" "1"
close
expect-no-message
expect-form TF_ParametrosVenda
