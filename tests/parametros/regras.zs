# Company 1 changed by GERENTE: refusals of the save (message, box type, the editor
# staying open), a job hour past 23:59 and the editor's own check of "&Grava".
expect-form TF_ParametrosVenda
click btnAltera
expect-form TF_ParametrosVendaDetalhe

# Cancelled invoices need their write-off type.
set-field CODIGO_BAIXA_CANCELAMENTO_NOTA ""
click B_Grava
expect-message error "É necessário informar o ""Tipo Baixa"", aba Faturamento / Cancelamento Nota. Verifique!"
expect-form TF_ParametrosVendaDetalhe
set-field CODIGO_BAIXA_CANCELAMENTO_NOTA "2"

# An unknown registration type is an information box.
set-field CODIGO_TIPO_CADASTRO "77"
click B_Grava
expect-message information "Tipo Cadastro não encontrado!"
expect-form TF_ParametrosVendaDetalhe
set-field CODIGO_TIPO_CADASTRO "1"

# 24:00 is no hour of the day.
set-field CANCELAR_AUT_PEDIDOS "1"
set-field DESC_HR_EXECUCAO_CANCEL_PED "24:00"
click B_Grava
expect-message warning "Horário inválido! Informe um horário entre 00:00 e 23:59."
expect-form TF_ParametrosVendaDetalhe
set-field CANCELAR_AUT_PEDIDOS "0"

# "&Grava" asks for the chamber of the separation area and shows the expedition tab.
set-field UTILIZA_AREA_SEPARACAO "1"
set-field ID_CAMARA_SEPARACAO ""
click B_Grava
expect-message warning "Ao marcar o parâmetro ""Utiliza Área de Separação"" é obrigatório informar o campo ""Câmara""."
expect PageControl1 page "Expedição"

# Nothing was saved; leaving discards the changes.
answer no
click B_Sair
expect-message confirmation "Dados alterados. Deseja gravar o registro?"
expect-form TF_ParametrosVenda
expect-sql "select codigo_baixa_cancelamento_nota || '/' || utiliza_area_separacao from zavro_ven.parametros where codigo_empresa = 1" "2/0"
close
