# as AUDITOR 1
# The ICMS tab for a user without update rights: the button of the suppliers by
# state is disabled, like every other that could change something.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "ICMS"
expect b_configurarUF enabled "false"
expect SpeedButton3 enabled "false"
click B_Sair
expect-no-message
expect-form TF_ParametrosVenda
close
