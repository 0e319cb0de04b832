#pragma once
// The Qt tests' set-up (the QApplication comes from qt_environment.cpp): the
// windowed interaction installed for each test, a form over in-memory data (the
// demo form, or the form of typed editors and grids), and key presses sent as Qt
// events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "demo_form.h"
#include "editors_form.h"
#include "platform/ui/interaction.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/qt_interaction.h"

namespace zavro::ui::qt::testing {

// A test on one form over its in-memory data, shown in a real (offscreen) window.
template <class Data, class FormType>
class QtFormTest : public ::testing::Test {
 protected:
  QtInteraction windows;
  InteractionScope scope{windows};
  Data data;
  FormPtr<FormType> form = makeForm<FormType>(data);

  void showForm() {
    form->show();
    QCoreApplication::processEvents();
  }
  FormWindow& window() {
    FormWindow* w = windows.windowOf(*form);
    if (!w) throw std::logic_error("the demo form has no window");
    return *w;
  }
  template <class W>
  W* widget(const Control& control) {
    return qobject_cast<W*>(window().widgetOf(control));
  }

  static void press(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    QString text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &up);
  }
  // Types text as key presses (ASCII letters, digits and punctuation).
  static void typeKeys(QWidget* target, const QString& text) {
    for (QChar ch : text) {
      Qt::KeyboardModifiers mods = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
      press(target, static_cast<int>(ch.toUpper().unicode()), mods, QString(ch));
    }
  }
};

class QtTest : public QtFormTest<DemoData, DemoForm> {};
class EditorsTest : public QtFormTest<EditorsData, EditorsForm> {};

}  // namespace zavro::ui::qt::testing
