# The list's "Verificar" as GERENTE: company 4 made inconsistent, the report lists its
# rule with tab and field, and its line opens the editor on the field.
expect-form TF_ParametrosVenda
exec-sql "UPDATE zavro_ven.parametros SET abatimento_titulo_devolucao = 1, codigo_baixa_devolucao = NULL WHERE codigo_empresa = 4"
click btnVerificaParametros
expect-form TF_ProntidaoParametros
expect F_ProntidaoParametros caption "Verificação dos Parâmetros"
expect lblResumo caption "1 pendência(s) em 1 de 3 empresas verificadas."
expect grdPendencias rows "1"
expect-cell grdPendencias 1 Empresa "4"
expect-cell grdPendencias 1 Regra "Gravação"
expect-cell grdPendencias 1 Aba "Devolução Nota de Saída"
expect-cell grdPendencias 1 Campo "Tipo Baixa"
expect-cell grdPendencias 1 Mensagem "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!"
row grdPendencias 1
click B_Abrir
expect-form TF_ParametrosVendaDetalhe
expect PageControl1 page "Devolução Nota de Saída"
expect DBEdit23 focused "true"
expect-field CODIGO_EMPRESA "4"
click B_Sair
expect-no-message
expect-form TF_ParametrosVenda
