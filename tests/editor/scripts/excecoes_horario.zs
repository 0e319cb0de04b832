# as GERENTE 1
# The user time exceptions of the order tab, through the "Detalhe Exceções" dialog:
# a user who is no employee's user is refused and keeps the focus, the lookup offers
# the company's users, the hours are typed as hh:nn, the query's check refuses equal
# hours, and the exception is stored, changed and deleted at once.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Pedido"
choose pgPedidos "Horário Digitação"
check dbchkAtivaHorario on
expect cxgExcecoes rows "0"

click btnAdicionarHorarioPedido
expect-form TF_ParametrosVendaDetalheExcecoesHorario
expect F_ParametrosVendaDetalheExcecoesHorario caption "Detalhe Exceções"
expect edtUsuario focused "true"
type edtUsuario "NINGUEM"
leave
expect-message error "Usuário náo encontrado, por favor verifique"
expect edtUsuario focused "true"
type edtUsuario ""
click btnUsuario
expect-form TF_PesquisaGlobalXE
expect DBGrid1 rows "1"
expect-cell DBGrid1 1 "Usuário" "AUDITOR"
click B_OK
expect-form TF_ParametrosVendaDetalheExcecoesHorario
expect edtUsuario text "AUDITOR"
type edtHoraInicial "08:00"
type edtHoraFinal "08:00"
click B_Grava
expect-message error "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"
expect-form TF_ParametrosVendaDetalheExcecoesHorario
type edtHoraFinal "17:45"
click B_Grava
expect-no-message
expect-form TF_ParametrosVendaDetalhe
expect cxgExcecoes rows "1"
expect-cell cxgExcecoes 1 "Hora Final" "17:45"
expect-sql "select usuario||' '||to_char(horario_inicial, 'HH24:MI')||'-'||to_char(horario_final, 'HH24:MI') from zavro_ven.usuario_excecao_horario where codigo_empresa = 1" "AUDITOR 08:00-17:45"

# "Altera Item" edits the current exception.
click btnAtualizaHorarioPedido
expect-form TF_ParametrosVendaDetalheExcecoesHorario
expect edtHoraInicial text "08:00"
type edtHoraInicial "07:15"
click B_Grava
expect-form TF_ParametrosVendaDetalhe
expect-cell cxgExcecoes 1 "Hora Inicial" "07:15"
expect-sql "select to_char(horario_inicial, 'HH24:MI') from zavro_ven.usuario_excecao_horario where codigo_empresa = 1" "07:15"

# "Exclui Exceção" asks first.
answer yes
click btnExcluirHorarioPedido
expect-message confirmation "Deseja excluir registro?" buttons yes-no
expect cxgExcecoes rows "0"
expect-sql "select count(*) from zavro_ven.usuario_excecao_horario where codigo_empresa = 1" "0"
expect-no-message
