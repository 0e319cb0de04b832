SELECT max(JOB) maior_job FROM DBA_JOBS
