# The ICMS tab as GERENTE of company 1 (unified chart of accounts, ICMS-ST in
# advance): the ST account refused while inactive or hidden from finance, the
# receivable switch clearing the separate title, the supplier-by-state dialog,
# and the values saved.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "ICMS"
expect LBL_DBEdit14 caption "Conta Contábil"
expect GroupBox20 visible "true"

# An inactive account is refused and keeps the focus; so is one hidden from finance.
type DBEdit85 "3101009"
leave
expect-message warning "Conta Desativada!!"
expect DBEdit85 focused "true"
type DBEdit85 "3101010"
leave
expect-message warning "Conta não permitida para Financeiro!!"
expect DBEdit85 focused "true"
# An account with a single cost object fills and locks it.
type DBEdit85 "2103001"
leave
expect DBText46 caption "ICMS A RECOLHER"
expect DBText44 caption "ADMINISTRATIVO"
expect DBEdit86 enabled "false"
type DBEdit88 "1"
leave
expect DBText49 caption "FRIGORÍFICO BOI FORTE S.A."
type DBEdit87 "GNR"
leave
expect DBText48 caption "GNRE - ICMS ST"

# The separate receivable title shows its due days; switching the ICMS amount off
# the receivable title switches the separate title off and disables it.
check DBCheckBox68 on
expect DBEdit98 visible "true"
type DBEdit98 "12"
check DBcheckIncluiICMSAntecipado off
expect DBCheckBox68 enabled "false"
expect DBCheckBox68 checked "false"
expect-field GERAR_TITULO_RECEBER_SEPARADO "0"
expect DBEdit98 visible "false"
expect-field DIA_VENCIMENTO_TITULO ""

# The suppliers by state of the record's company.
click b_configurarUF
expect-form TF_ParametrosVendaDetalheFornecedorUF
expect btnAdiciona enabled "true"
close
expect-form TF_ParametrosVendaDetalhe

click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select conta_contabil_icmsst_ant||'/'||objeto_custo_icmsst_ant||'/'||empresa_local_icmsst_ant||'/'||especie_titulo_icmsst_ant||'/'||inclui_icms_antecipado_receber||'/'||gerar_titulo_receber_separado from zavro_ven.parametros where codigo_empresa = 1" "22/10/1/4/0/0"
close
