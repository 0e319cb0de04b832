# The electronic invoice page as GERENTE of company 1: the emitter question answered No,
# a contingency range checked and its quantity stored, an XML download authorisation added.
# The demo record emits through its own emitter in production: made a homologation record with
# the state emitter first.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
expect cxDBRadioGroup4 enabled "false"
expect cxDBRadioGroup1 enabled "false"
set-field TIPO_EMISSOR "2"
set-field IDENTIFICACAO_AMBIENTE_NFE "2"
click B_Grava
expect-form TF_ParametrosVenda
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Faturamento"
choose PageControl4 "Nota Fiscal Eletrônica"
expect PageControl5 page "Geral"
expect GroupBox17 enabled "true"

# The destination folder comes from the folder chooser, which starts at the folder shown;
# cancelling it changes nothing.
set-field PASTA_DESTINO_NFE "  /var  "
answer-folder "/tmp"
click SpeedButton35
expect-folder-request "/var" create
expect-field PASTA_DESTINO_NFE "/tmp"
answer-folder cancel
click SpeedButton35
expect-folder-request "/tmp" create
expect-field PASTA_DESTINO_NFE "/tmp"

# The port takes six characters at most.
type DBEdit73 "8443123"
leave
expect-field PORTA_NFE "844312"

# The own emitter is one-way: No keeps "2 - Sefaz".
answer no
expect cxDBRadioGroup4 enabled "true"
expect TabSheet21 visible "true"
choose cxDBRadioGroup4 "1 - Zavro"
expect-message confirmation "Uma vez escolhido Emissor Zavro, não será possível voltar para Emissor Sefaz.\rDeseja Continuar?"
expect-field TIPO_EMISSOR "2"
expect cxDBRadioGroup4 item "2 - Sefaz"
expect cxDBRadioGroup4 enabled "true"

# A contingency range: first and last equal is refused; 1 to 100 stores 100.
choose PageControl5 "Autorização Pedido Contingência"
click SpeedButton41
set-field Q_NFE_Contingencia NUMERO_AUTORIZACAO "777"
set-field Q_NFE_Contingencia DATA_INICIO "01/12/2026"
set-field Q_NFE_Contingencia NUMERO_INICIAL "50"
set-field Q_NFE_Contingencia NUMERO_FINAL "50"
click SpeedButton41
expect-message warning "O Número Inicial deve ser menor que o Número Final"
set-field Q_NFE_Contingencia NUMERO_INICIAL "1"
set-field Q_NFE_Contingencia NUMERO_FINAL "100"
click SpeedButton41
expect-no-message
expect-sql "select quantidade||'/'||vencido from zavro_ven.parametros_nfe_contingencia where codigo_empresa = 1 and numero_autorizacao = '777'" "100/0"

# Leaving without saving the record keeps the authorisation (written at once).
answer no
click B_Sair
expect-message confirmation "Dados alterados. Deseja gravar o registro?"
close
