# The credit and collection tab as GERENTE of company 1: the late-payment switch
# fills the default routine and disables the situation edit, an impossible hour
# is refused and keeps the focus, the reminder text is checked, and the values
# are saved.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Crédito e Cobrança"
expect pgCreditoCobranca page "Bloqueio / Desbloqueio Cliente"
expect edtRotinaInadimplencia enabled "false"

# Switching the late-payment blocking on fills the empty routine and enables its block.
set-field ROTINA_BLOQUEIO_INADIMPLENCIA ""
check chkAtivarBloqueioPorInadimplencia on
expect-field ROTINA_BLOQUEIO_INADIMPLENCIA "ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"
expect edtRotinaInadimplencia enabled "true"
expect DBEdit3 enabled "false"
check chkAlterarSituacaoInadimplencia on
expect DBEdit3 enabled "true"
type DBEdit3 "BLQ"
leave
expect txtSituacaoInadimplencia caption "Bloqueado por inadimplência"

# "25:00" is not an hour: refused, the focus stays.
type edtHoraInadimplencia "25:00"
leave
expect-message warning "Atenção! Hora Inválida. Por favor verifique."
expect edtHoraInadimplencia focused "true"
type edtHoraInadimplencia "06:30"
leave
expect-no-message

# The greatest accumulation's hour edit follows its switch.
choose pgCreditoCobranca "Maior Acúmulo (CISP) / Maior Exposição Cliente"
check chkAtivarAcumuloMEC on
expect btn_ReprocessarMEC enabled "true"
type edtHrExecMEC "21:15"
leave

# An unknown reminder text is reported and keeps the focus.
choose pgCreditoCobranca "Lembrete Vencimento"
type edtAutoTextoLembrete "77"
leave
expect-message warning "ATENÇÃO! Auto Texto não localizado. Por favor verifique."
expect edtAutoTextoLembrete focused "true"
type edtAutoTextoLembrete "2"
leave
expect txtAutoTextoLembrete caption "LEMBRETE DE VENCIMENTO (SMS)"

click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select processa_bloqueio_automatico||'/'||rotina_bloqueio_inadimplencia||'/'||alterar_situacao_bloqueio_aut||'/'||situacao_cliente_auto_bloqueio||'/'||round(hora_bloqueio_inadimplencia*1440)||'/'||processa_maior_exposicao||'/'||round(hr_execucao_maior_exposicao*1440)||'/'||id_auto_texto from zavro_ven.parametros where codigo_empresa = 1" "1/ZAVRO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA/1/2/390/1/1275/2"
close
