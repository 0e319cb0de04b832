# The integration tab as GERENTE of company 1 (monitoring layout "R", routing layout
# 1): a routing layout shows its panel and hides the others, a debit expense type is
# refused as toll expense, the monitoring layout shows its page only, the PGR code
# drops letters, and the choices are stored with the record.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Integração"
expect PageControl8 page "Sistema de Roteirização"
expect pnlExportacao visible "true"
expect pnlApiRavex visible "false"
expect edtCaminhoArquivoImportacao visible "true"

choose cbxLayoutIntegracao "Ravex 2.0"
expect pnlApiRavex visible "true"
expect pnlExportacao visible "false"
expect pnlWebservice visible "false"
choose cbxLayoutIntegracao "Roteirizador Visilog"
expect pnlWebservice visible "true"
expect pnlApiRavex visible "false"
expect pnlExportacao visible "true"
# Monitoring layout "R" with routing layout 2: the import path's row stays, empty.
expect pnlCaminhoImportacao visible "true"
expect edtCaminhoArquivoImportacao visible "false"
expect btnCaminhoArquivoImportacao visible "false"
choose cbxLayoutIntegracao "Pathfind"
expect pnlWebservice visible "false"
expect pnlDespesaPedagio visible "true"
expect pnlAtualizaCoordenadasCliente visible "true"
expect pnlRoteirizacaoCrossdocking visible "false"

# Only a credit expense type is a toll expense.
type edtDespesaPedagio "200"
leave
expect-message warning "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."
expect edtDespesaPedagio focused "true"
expect DBText69 caption ""
type edtDespesaPedagio "102"
leave
expect DBText69 caption "PEDÁGIO"

choose PageControl8 "Sistema Monitoramento"
expect pgcLayoutIntegracao tabs "Ravex 1.0"
choose cmbLayoutIntegracao "TRAFEGUS"
expect pgcLayoutIntegracao tabs "Trafegus"
choose pgcLayoutIntegracao "Trafegus"
type dbCodigoPGR_Padrao "12ab-3"
expect dbCodigoPGR_Padrao text "123"
type dbAPI_IntegracaoTrafegus "4"
leave
expect DBText52 caption "GERENCIADORA DE RISCO TRAFEGUS"

click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select layout_exportacao_dados||'/'||layout_integracao||'/'||codigo_pgr_padrao||'/'||id_tipo_despesa_pedagio||'/'||id_api_carga_trafegus from zavro_ven.parametros where codigo_empresa = 1" "3/T/123/3/4"
close
