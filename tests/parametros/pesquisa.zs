# The lookup dialog inside the loaded plug-in: the transfer category of company 1 is
# looked up with its preselected operator "Finalizado", so the end of a name finds it.
expect-form TF_ParametrosVenda
click btnAltera
expect-form TF_ParametrosVendaDetalhe
set-field CATEGORIA_TRANSFERENCIA ""
choose PGC_Bottom "Transferência"
click SpeedButton27
expect-form TF_PesquisaGlobalXE
expect ComboBox2 text "Finalizado"
type Word_Search "filiais"
key Word_Search Enter
expect-form TF_ParametrosVendaDetalhe
expect-field CATEGORIA_TRANSFERENCIA "3"
answer no
click B_Sair
expect-form TF_ParametrosVenda
close
