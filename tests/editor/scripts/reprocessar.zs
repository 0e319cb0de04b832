# as GERENTE 1
# The credit tab's three dialogs: reprocessing the greatest accumulation (today refused),
# the greatest exposure (today accepted) with the routine's arguments recorded, and the
# companies taking part in credit and collection, each change stored at once.
exec-sql "update zavro_ven.parametros set processa_maior_acumulo = 1, processa_maior_exposicao = 1 where codigo_empresa = 1"
click btnLocaliza
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Crédito e Cobrança"
choose pgCreditoCobranca "Maior Acúmulo (CISP) / Maior Exposição Cliente"

click btn_Reprocessar
expect-form TF_ParametrosVendaDetalheReprocessarMaiorAcumulo
expect F_ParametrosVendaDetalheReprocessarMaiorAcumulo caption "Reprocessar Maior Acúmulo"
expect lblClienteMac caption "<Todos>"
expect pnlReprocesso visible "false"
type-sql edtDataFinal "select to_char(sysdate, 'DD/MM/YYYY') from dual"
click B_OK
expect-message information "Não é permitido reprocessar datas igual ou superior a data de hoje. Por favor, informe outro período e repita a operação!"
type-sql edtDataInicial "select to_char(sysdate - 9, 'DD/MM/YYYY') from dual"
type-sql edtDataFinal "select to_char(sysdate - 2, 'DD/MM/YYYY') from dual"
type edtClienteMac "2"
leave
expect lblClienteMac caption "FOGO DO CERRADO"
click B_OK
expect-message information "Reprocessamento concluído com sucesso!"
expect pnlReprocesso visible "false"
expect-form TF_ParametrosVendaDetalheReprocessarMaiorAcumulo
click B_Sair
expect-form TF_ParametrosVendaDetalhe

click btn_ReprocessarMEC
expect-form TF_ParametrosVendaDetalheReprocessarMaiorExposicao
expect F_ParametrosVendaDetalheReprocessarMaiorExposicao caption "Reprocessar Maior Exposição Cliente"
type-sql edtDataBase "select to_char(sysdate + 1, 'DD/MM/YYYY') from dual"
click B_OK
expect-message information "Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema."
type-sql edtDataBase "select to_char(sysdate, 'DD/MM/YYYY') from dual"
click B_OK
expect-message information "Reprocessamento concluído com sucesso!"
click B_Sair
expect-form TF_ParametrosVendaDetalhe

click btn_Empresas
expect-form TF_ParametrosVendaDetalheParticipaCreditoCobranca
expect F_ParametrosVendaDetalheParticipaCreditoCobranca caption "Participa Crédito e Cobrança"
expect cxGrid1 rows "2"
expect-cell cxGrid1 2 Filial "4"
expect-cell cxGrid1 2 Incluir "Não"
row cxGrid1 2
cell cxGrid1 Incluir "1"
expect-sql "select participa_credito_cobranca from zavro_fis.empresa where codigo_empresa = 4" "1"
cell cxGrid1 Incluir "0"
expect-sql "select participa_credito_cobranca from zavro_fis.empresa where codigo_empresa = 4" "0"
click B_Sair
expect-form TF_ParametrosVendaDetalhe
expect-no-message
