select codigo_especie , descricao from zavro_fin.especie_titulo where upper( codigo_especie)= upper(:codigo_especie)
