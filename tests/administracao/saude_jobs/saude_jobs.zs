# GERENTE on the demo group: company 4's greatest-exposure job is dropped from the queue
# behind the screen's back (through SQL); the jobs health shows it missing and the repair restores it.
expect-form TF_ParametrosVenda
exec-sql "begin zavro_fin.pkg_cliente_acumulo_debito.drop_job_maior_exposicao(105); end;"
click btnSaudeJobs
expect-form TF_SaudeJobs
expect F_SaudeJobs caption "Saúde dos Jobs"
expect cxGridJobs rows "6"
expect-cell cxGridJobs 6 Empresa "4"
expect-cell cxGridJobs 6 Job "Maior exposição"
expect-cell cxGridJobs 6 "Horário Previsto" "04:00"
expect-cell cxGridJobs 6 "Situação" "Ausente da fila"
expect-cell cxGridJobs 1 "Situação" "OK"
row cxGridJobs 6
answer yes
click B_Repara
expect-message confirmation "Deseja recriar os jobs da empresa 4?"
expect-message information "Jobs da empresa 4 recriados: 1."
expect-cell cxGridJobs 6 "Situação" "OK"
expect-cell cxGridJobs 6 "Horário na Fila" "04:00"
expect-sql "select count(*) from dba_jobs where job = 105" "1"
click B_Sair
expect-form TF_ParametrosVenda
