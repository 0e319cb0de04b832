#pragma once
// The scheduled jobs a parameters record implies, built by the code the save creates
// them with: kind, number, hour and body. The jobs health compares them with the queue.

#include <cstdint>
#include <string>
#include <vector>

#include "parametros/save/job_statements.h"
#include "parametros/save/save_support.h"

namespace zavro::parametros::save {

struct JobDoRegistro {
  // 'N' the due-title reminder, 'P' 'T' 'I' 'D' 'M' the shared kinds, 'X' the greatest exposure.
  char tipo;
  const char* nome;
  int64_t numero;  // the number the record holds (the reminder's is fixed); 0 when it holds none
  double hora;     // fraction of a day
  std::string corpo;
  Pacote pacote;
  // One job serves every company with the switch on; its body names the company whose
  // save created it.
  bool compartilhado;
  const char* colunaNumero = nullptr;  // the record's column holding the number (none for the reminder)
};

// The jobs of the switches that are on, in the order the save runs them.
std::vector<JobDoRegistro> jobsDoRegistro(const Registro& r);

}  // namespace zavro::parametros::save
