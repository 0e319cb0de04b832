# The general tab as GERENTE of company 1: code fields refused and resolved, the
# romaneio days rule, the permission lists' question, and the values saved.
click btnAltera
expect-form TF_ParametrosVendaDetalhe
expect PageControl1 page "Parâmetros Gerais"
expect DBEdit4 focused "true"

# An inactive transporter is refused with the tab's message and keeps the focus.
type DBEdit5 "2"
leave
expect-message error "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "
expect DBEdit5 focused "true"
type DBEdit5 "1"
leave
expect DBText3 caption "TRANSPORTES RODOFRIO LTDA"

# An unknown warehouse clears both columns and keeps the focus.
type DBEdit9 "999"
leave
expect-message error "Atenção! Almoxarifado não cadastrado ou inativo no sistema! "
expect DBEdit9 focused "true"
expect-field ALMOXARIFADO_PADRAO ""
type DBEdit9 "103"
leave
expect DBText5 caption "EXPEDIÇÃO GOIÂNIA"

# The days edit follows "Limitar Data do Romaneio até".
check DBCHK_LimitarDias off
expect DBEDT_DiasLimiteRomaneio enabled "false"
check DBCHK_LimitarDias on
expect DBEDT_DiasLimiteRomaneio enabled "true"
type DBEDT_DiasLimiteRomaneio "12"
choose DBRG_CondicaoDesconto "Por Cliente"

# Removing a user from a permission list asks first; No keeps it.
choose PGC_Bottom "Permissões"
answer no
click B_ExcluiUserCancelRomaneio
expect-message warning "Deseja excluir registro?"
expect-sql "select count(*) from zavro_ven.permissao_cancelar_romaneio where codigo_empresa = 1" "1"

# "Categoria Saída" on the transfer page keeps an active category's description.
choose PGC_Bottom "Transferência"
type DBEdit57 "3"
leave
expect DBText32 caption "TRANSFERÊNCIA ENTRE FILIAIS"

# Discount by customer is refused while the customer discounts repeat a customer.
click B_Grava
expect-message error "Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto por Condição existem clientes cadastrados mais de uma vez! Verifique!"
expect-form TF_ParametrosVendaDetalhe
choose DBRG_CondicaoDesconto "Detalhado"
click B_Grava
expect-no-message
expect-form TF_ParametrosVenda
expect-sql "select sequencial_transportadora||'/'||almoxarifado_padrao||'/'||limita_data_romaneio||'/'||dias_data_romaneio||'/'||condicao_desconto||'/'||categoria_transferencia from zavro_ven.parametros where codigo_empresa = 1" "1/103/1/12/D/3"
close
