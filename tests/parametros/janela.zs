# The windows as a user works them: the status bar with the company and what is
# being done to the record; the page keys in the editor (Ctrl+Tab and Ctrl+PgDn go
# to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the previous one, round the
# ends; they switch the innermost tabs holding the focus; Left and Right move
# along focused tabs).
expect-form TF_ParametrosVenda
expect StatusBar1 panel1 "Empresa 1 - FRIGORÍFICO BOI FORTE S.A."
click btnAltera
expect-form TF_ParametrosVendaDetalhe
expect StatusBar1 panel1 "Empresa 1 - FRIGORÍFICO BOI FORTE S.A."
expect StatusBar1 panel2 "Alterando"
expect PageControl1 page "Parâmetros Gerais"
key PageControl1 Ctrl+Tab
expect PageControl1 page "Estoque"
expect PageControl1 focused "true"
key PageControl1 Ctrl+PgDn
expect PageControl1 page "Pedido"
key PageControl1 Ctrl+Shift+Tab
expect PageControl1 page "Estoque"
key PageControl1 Ctrl+PgUp
expect PageControl1 page "Parâmetros Gerais"
key PageControl1 Ctrl+PgUp
expect PageControl1 page "Integração"
key PageControl1 Ctrl+Tab
expect PageControl1 page "Parâmetros Gerais"

# From a field of the lower tabs of the general page: those tabs switch, the
# top-level page stays.
expect PGC_Bottom page "Transferência"
key DBEdit16 Ctrl+Tab
expect PGC_Bottom page "Pré-Cadastro de Cliente"
expect PageControl1 page "Parâmetros Gerais"
expect PGC_Bottom focused "true"
key PGC_Bottom Ctrl+Shift+Tab
expect PGC_Bottom page "Transferência"

# Arrows along the focused top-level tabs, without going round.
key PageControl1 Left
expect PageControl1 page "Parâmetros Gerais"
key PageControl1 Right
expect PageControl1 page "Estoque"

# Nothing was changed: leaving asks nothing.
click B_Sair
expect-no-message
expect-form TF_ParametrosVenda

# A new record.
click btnNovo
expect-form TF_ParametrosVendaDetalhe
expect StatusBar1 panel2 "Incluindo"
answer no
click B_Sair
expect-form TF_ParametrosVenda
close
