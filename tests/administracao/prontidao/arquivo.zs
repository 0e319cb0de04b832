# The list's "Exportar" and "Importar" as GERENTE on company 1: the file asked for,
# written, then read back; a file that cannot be read is refused.
expect-form TF_ParametrosVenda
row cxGridParametros 1
click btnExportaParametros
expect-form TF_ArquivoParametros
expect F_ArquivoParametros caption "Exportar Parâmetros"
expect edtArquivo text "parametros_empresa_1.txt"
type edtArquivo "@ARQUIVO@"
click B_OK
expect-message information "Parâmetros exportados. Empresa 1, arquivo ""@ARQUIVO@""."
expect-form TF_ParametrosVenda
exec-sql "UPDATE zavro_ven.parametros SET percentual_limite_troca = 9 WHERE codigo_empresa = 1"
row cxGridParametros 1
click btnImportaParametros
expect-form TF_ArquivoParametros
expect F_ArquivoParametros caption "Importar Parâmetros"
type edtArquivo "@ARQUIVO@"
click B_OK
expect-message information "Parâmetros importados. Empresa 1, arquivo ""@ARQUIVO@""."
expect-sql "select round(percentual_limite_troca * 10) from zavro_ven.parametros where codigo_empresa = 1" "25"
row cxGridParametros 1
click btnImportaParametros
type edtArquivo "@ARQUIVO@.nao"
click B_OK
expect-message warning "Não foi possível ler o arquivo ""@ARQUIVO@.nao""."
expect-no-message
expect-form TF_ParametrosVenda
