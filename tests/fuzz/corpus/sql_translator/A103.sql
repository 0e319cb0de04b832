SELECT /*PRG#4512*/ codigo_especie "Espécie Titulo", descricao "Descrição" FROM zavro_fin.especie_titulo
