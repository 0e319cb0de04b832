# The customer pre-registration page as GERENTE of company 1: a service type chosen
# before any customer type is refused with the focus on the customer type, a refused
# customer type is refused again when the edit is left a second time, and a service
# type fills its items and the sales channel, stored with the record.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Integração"
choose PageControl8 "Integração Pré Cadastro Cliente"
expect txtCanal caption "Varejo"

# Clearing the customer type clears the channel.
type edtTipoCliente ""
leave
expect txtTipoCliente caption ""
expect txtCanal caption ""

type edtTipoAtendimento "2"
leave
expect-message warning "É Necessário informar o Tipo de Cliente!"
expect edtTipoCliente focused "true"

type edtTipoCliente "99"
leave
expect-message warning "Tipo Cliente não Cadastrado!"
expect edtTipoCliente focused "true"
leave
expect-message warning "Tipo Cliente não Cadastrado!"
expect edtTipoCliente focused "true"

type edtTipoCliente "20"
leave
expect txtTipoCliente caption "Restaurante"
expect txtDetalhe caption "Churrascarias e restaurantes"
type edtTipoAtendimento "2"
leave
expect-no-message
expect txtTipoAtendimento caption "Visita presencial"
expect txtMetragem caption "Mais de 500 m²"
expect txtFuncionarios caption "Mais de 50 funcionários"
expect txtNivel caption "Nível B"
expect rdgBandejados item "Não"
expect txtCanal caption "Food service"

click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select sequencial_tipo_cliente||'/'||id_tipo_atendimento||'/'||id_cliente_metragem||'/'||id_cliente_funcionarios||'/'||id_cliente_niveis||'/'||bandejado||'/'||id_canal_vendas from zavro_ven.parametros where codigo_empresa = 1" "2/2/3/3/2/0/3"
close
