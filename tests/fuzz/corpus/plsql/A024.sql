begin
for reg in (select codigo_empresa
from zavro_ven.parametros p
where p.codigo_empresa <> :codigo_empresa
and p.CANCELAR_AUT_PEDIDOS = 1) loop
update zavro_ven.parametros
set HR_EXECUCAO_JOB_CANCEL_PEDIDO = :HR_EXECUCAO_JOB_CANCEL_PEDIDO ,
numero_job_cancel_pedido = :numero_job_cancel_pedido
where codigo_empresa = reg.codigo_empresa ;
end loop ;
end;
