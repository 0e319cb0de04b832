# The expedition tab as GERENTE of company 1: the traceability row follows the
# expedition type, the cart size switches its quantity, a tendal exception is added
# through the row's button and listed in the row's text.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Expedição"

# The reader expedition hides the traceability row; the scale shows it, holding 0.
cell cxDBVerticalGrid1 cxDBVerticalGrid1TIPO_EXPEDICAO "Balança"
expect cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST visible "true"
cell cxDBVerticalGrid1 cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST "1"
cell cxDBVerticalGrid1 cxDBVerticalGrid1TIPO_EXPEDICAO "Leitor"
expect cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST visible "false"
expect-field UTILIZA_ETIQUETA_RAST "0"

# "A Cada" makes the quantity editable; "Único" greys it and clears it.
expect VG_QUANTIDADE_ITENS_CARRINHO readonly "true"
cell cxDBVerticalGrid1 VG_TIPO_TAMANHO_CARRINHO "A Cada"
expect VG_QUANTIDADE_ITENS_CARRINHO readonly "false"
cell cxDBVerticalGrid1 VG_QUANTIDADE_ITENS_CARRINHO "12"
expect-field QUANTIDADE_ITENS_CARRINHO "12"
cell cxDBVerticalGrid1 VG_TIPO_TAMANHO_CARRINHO "Único"
expect VG_QUANTIDADE_ITENS_CARRINHO readonly "true"
expect-field QUANTIDADE_ITENS_CARRINHO ""

# The grid's look: wide row headers, captioned buttons, grey read-only rows.
expect cxDBVerticalGrid1 rowheaderwidth "460"
expect VG_EXCECOES button "Incluir exeções"
expect VG_EXCECOES contentstyle "cxStyle3"
expect VG_ESTACOES_TRABALHO_CAIXARIA button "Incluir Estações de Trabalho"
expect VG_ESTACOES_TRABALHO_CARNE_OSSO button ""

# The tendal exceptions: the row's button follows the confirmation.
expect VG_EXCECOES enabled "false"
expect VG_EXCECOES text "10001-CARCAÇA BOVINA INTEIRA;10002-QUARTO TRASEIRO BOVINO"
cell cxDBVerticalGrid1 cxDBVerticalGrid1DBEditorRow8 "1"
expect VG_EXCECOES enabled "true"
click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select tipo_expedicao||'/'||utiliza_etiqueta_rast||'/'||tipo_tamanho_carrinho||'/'||nvl(to_char(quantidade_itens_carrinho),'-')||'/'||confirma_peso_expedicao_tendal from zavro_ven.parametros where codigo_empresa = 1" "L/0/0/-/1"

# Reopened: nothing else is cleared, and leaving asks nothing.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Expedição"
expect-field ID_CAMARA_SEPARACAO "1"
expect VG_QUANTIDADE_ITENS_CARRINHO readonly "true"
expect cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST visible "false"
click VG_EXCECOES
expect-form TF_ParametrosVendaDetalheExcecoes
expect F_ParametrosVendaDetalheExcecoes caption "Confirmação de Peso na Expedição de Tendal - Exceções"
# The lookup offers only the company's carcass products not yet listed.
click btnAdicionarProduto
expect-form TF_PesquisaGlobalXE
click B_OK
expect-sql "select count(*) from zavro_ven.parametro_expedicao_tendal where codigo_empresa = 1" "3"
close
expect-form TF_ParametrosVendaDetalhe
expect VG_EXCECOES text "10001-CARCAÇA BOVINA INTEIRA;10002-QUARTO TRASEIRO BOVINO;10003-QUARTO DIANTEIRO BOVINO"
click B_Sair
expect-no-message
expect-form TF_ParametrosVenda
close
