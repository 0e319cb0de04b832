# as GERENTE 3
# The certificate tab on a new record of company 3: adding the first observation
# stores the record first, then the observation, at once.
click btnNovo
expect-form TF_ParametrosVendaDetalhe
choose PageControl1 "Certificado Inspeção Sanitária"
expect DBGrid3 rows "0"
# A record its save refuses gets no observation.
click b_AdicionaObs
expect-message error "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"
expect-form TF_ParametrosVendaDetalhe
expect-sql "select count(*) from zavro_ven.parametros where codigo_empresa = 3" "0"
set-field SERIE_NFE_ENT_PRODUTOR_RURAL "920"
set-field SERIE_NFE_SAI_PRODUTOR_RURAL "920"
set-field CODIGO_BAIXA_CANCELAMENTO_NOTA "2"
set-field CODIGO_INSTRUCAO_CANCELAMENTO "09"
click b_AdicionaObs
expect-form TF_ParametrosVendaDetalheCertificadoInspecao
type DBMemo1 "Produto inspecionado pelo SIF."
type DBMemo2 "Conservar entre 0 e 4 graus."
click B_Grava
expect-form TF_ParametrosVendaDetalhe
expect-no-message
expect DBGrid3 rows "1"
expect-sql "select count(*) from zavro_ven.parametros where codigo_empresa = 3" "1"
expect-sql "select observacao_geral||'/'||observacao_corpo from zavro_ven.parametros_obs_certificado where codigo_empresa = 3" "Produto inspecionado pelo SIF./Conservar entre 0 e 4 graus."
click B_Sair
close
