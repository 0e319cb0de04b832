# The stock and order tabs as GERENTE of company 1: the reserved-stock rule, the
# cancellation hour, an unknown SMS API, the delivery-date rules (default week,
# the No answer, an exception by region) and the values saved.
click btnAltera
expect-form TF_ParametrosVendaDetalhe

# Unchecking reserved stock unchecks the negative balance.
choose PageControl1 "Estoque"
check ckbUtilizaEstoqueReservado on
check DBCheckBoxEstoqueNegativo on
expect-field SALDO_ESTOQUE_PEDIDO "1"
check ckbUtilizaEstoqueReservado off
expect DBCheckBoxEstoqueNegativo checked "false"
expect DBCheckBoxEstoqueNegativo enabled "false"
expect-field SALDO_ESTOQUE_PEDIDO "0"

# An invalid cancellation hour is refused and keeps the focus; a valid one is stored.
choose PageControl1 "Pedido"
choose pgPedidos "Cancelamento Pedido"
check chkCancelarAutPedidos on
type edtHorarioCancelamentoPedido "24:00"
leave
expect-message warning "Atenção! Hora Inválida. Por favor verifique."
expect edtHorarioCancelamentoPedido focused "true"
type edtHorarioCancelamentoPedido "23:59"
leave
expect-no-message

# An unknown SMS API is refused.
choose pgPedidos "Campanha Venda"
type edtAPIIntegracaoSMS "99"
leave
expect-message warning "API SMS não localizada. Por favor verifique."
expect edtAPIIntegracaoSMS focused "true"
type edtAPIIntegracaoSMS "1"
leave
expect txtAPIIntegracaoSMS caption "ENVIO DE SMS"

# "Ativar" creates the default week once; No to the question keeps the box and the other edits.
choose pgPedidos "Data Entrega"
expect ckbValidarDataEntregaPedido captionside "left"
exec-sql "DELETE FROM ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = 1"
check ckbValidarDataEntregaPedido on
expect-sql "select count(*) from zavro_ven.parametros_dt_entrega_ped where codigo_empresa = 1" "7"
expect tabControlDataEntrega item "Geral"
type dbMaximoDiasEntrega "30"
answer no
check ckbValidarDataEntregaPedido off
expect-message warning "Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja continuar?"
expect ckbValidarDataEntregaPedido checked "true"
expect-field VALIDAR_DATA_ENTREGA_PEDIDO "1"
expect-field DIAS_MAXIMO_ENTREGA "30"
expect-sql "select count(*) from zavro_ven.parametros_dt_entrega_ped where codigo_empresa = 1" "7"

# An exception by region: the record is saved first, the region chosen, its tab added.
answer yes
click btnAdicionarExcecaoRegiaoVenda
expect-message confirmation "Atenção! Já existe um outro JOB cadastrado no horário: 06:00  , desejá realmente alterar o horário do JOB?"
expect-form TF_PesquisaGlobalXE
row DBGrid1 2
click B_OK
expect-form TF_ParametrosVendaDetalhe
expect tabControlDataEntrega item "SUDOESTE GOIANO"
expect rdgTipoValidacaoData enabled "false"
expect-sql "select count(*) from zavro_ven.parametros_dt_entrega_ped where sequencial_regiao_venda = 2" "7"
cell cxGridDataEntregaPedido "Até Horário" "18:30"
cell cxGridDataEntregaPedido "Data Entrega Maior ou  Igual Data Emissão mais 'n' dias" "1"
leave
expect-sql "select round(apos_horario * 1440) || '/' || apos_numero_dias from zavro_ven.parametros_dt_entrega_ped where sequencial_regiao_venda = 2 and dia_semana = 1" "1110/2"

# The page keys switch the run-time tabs holding the focus; the page stays.
key tabControlDataEntrega Ctrl+Tab
expect tabControlDataEntrega item "Geral"
key tabControlDataEntrega Ctrl+PgUp
expect tabControlDataEntrega item "SUDOESTE GOIANO"
key tabControlDataEntrega Left
expect tabControlDataEntrega item "Geral"
expect pgPedidos page "Data Entrega"

click B_Grava
expect-form TF_ParametrosVenda
expect-sql "select utiliza_estoque_reservado || '/' || saldo_estoque_pedido || '/' || round(hr_execucao_job_cancel_pedido * 1440) || '/' || id_api_integracao_sms || '/' || dias_maximo_entrega from zavro_ven.parametros where codigo_empresa = 1" "0/0/1439/1/30"
close
