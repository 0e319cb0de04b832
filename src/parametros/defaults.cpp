/*
 * Fills a newly inserted parameters row from the newRecordDefaults table, one assignment per entry
 * in table order. MainTableAfterInsert runs it.
 */
#include "parametros/defaults.h"

#include <string>

#include "parametros/f_parametros_venda.h"

namespace zavro::parametros {

void applyNewRecordDefaults(db::Dataset& dataset) {
  for (const NewRecordDefault& d : newRecordDefaults()) {
    db::Field& field = dataset.fieldByName(std::string(d.column));
    // A Number entry uses only its number, a Text entry only its text; an Empty entry clears the
    // field.
    switch (d.kind) {
      case Kind::Number:
        field.setValue(db::Variant(d.number));
        break;
      case Kind::Text:
        field.setValue(db::Variant(d.text));
        break;
      case Kind::Empty:
        field.clear();
        break;
    }
  }
}

void TF_ParametrosVenda::MainTableAfterInsert(db::Dataset& dataset) {
  applyNewRecordDefaults(dataset);
}

}  // namespace zavro::parametros
