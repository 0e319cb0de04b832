#pragma once
// "&Histórico do Campo" (Ctrl+H) in the editor's menu: the change journal of the field
// that has the focus (an edit's column, a vertical grid's focused row) for the
// record's company.

#include <memory>
#include <string>

#include "parametros/editor/kit/aba.h"

namespace zavro::parametros {

class TF_ParametrosVendaDetalhe;

namespace administracao {

inline constexpr const char* kSelecioneUmCampo = "Selecione um campo do registro para ver o seu histórico.";

// Adds the menu entry to the editor; the editor releases it with itself.
std::unique_ptr<Aba> criaHistoricoDoCampo(TF_ParametrosVendaDetalhe& editor);

// The record column of the control with the focus ("" when it shows none).
std::string colunaEmFoco(const TF_ParametrosVendaDetalhe& editor);

}  // namespace administracao
}  // namespace zavro::parametros
