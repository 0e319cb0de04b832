# AUDITOR has no update rights: the editor opens the record only to look at it.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
expect StatusBar1 panel2 "Consultando"
expect B_Grava enabled "false"
click B_Sair
expect-no-message
expect-form TF_ParametrosVenda
close
