select u.username
, f.nome
from all_users u
, zavro_rh.funcionario f
where u.username = f.username
and f.username is not null
and upper(f.username) = upper(:username)
