/*
 * Runs top-level forms: showing and hiding, modal runs and closing, focus changes and key routing.
 * A shared list holds the showing forms in the order shown, and its last entry is the active form.
 * Focus moves go through moveFocus, which runs the old control's doExit first and lets that
 * handler redirect or refuse the move. Keys pass from popup shortcuts through the form's preview,
 * the control's handler and its default handling, then page keys, Tab and typed characters.
 * showModal, setModalResult and processPendingClose share modalResult_ and pendingClose_ to end a
 * modal run through close.
 */
#include "platform/ui/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/edits.h"
#include "platform/ui/grids.h"
#include "platform/ui/interaction.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"

namespace zavro::ui {
namespace {

// A function-local static, so the list is one for all forms. setShowing removes and re-appends a
// form, so showing it again brings it to the back.
std::vector<Form*>& showingList() {
  static std::vector<Form*> forms;
  return forms;
}

// Runs the whole descendants of a control, parents before children.
void collectDescendants(const Control& root, std::vector<Control*>& out) {
  for (Control* child : root.controls()) {
    out.push_back(child);
    collectDescendants(*child, out);
  }
}

}  // namespace

Form::Form(std::string className, std::string name)
    : Control(std::move(className), nullptr, std::move(name)) {
  setVisible(false);
}

Form::~Form() {
  destroyed_ = true;
  auto& list = showingList();
  // The form is taken out of the list so that activeForm never returns it after destruction.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  releaseComponents();
  active_ = nullptr;
}

void FormDeleter::operator()(Form* form) const {
  if (!form) return;
  // An exception from beforeDestruction, such as one from an onDestroy handler, still deletes the
  // form before it is rethrown.
  try {
    form->beforeDestruction();
  } catch (...) {
    delete form;
    throw;
  }
  delete form;
}

void Form::afterConstruction() {
  runNotify(onCreate);
}

void Form::beforeDestruction() {
  destroyed_ = true;  // no sheet events and no re-activation while going away
  if (showing_) hide();
  runNotify(onDestroy);
}

std::vector<Form*> Form::showingForms() {
  return showingList();
}

Form* Form::activeForm() {
  auto& list = showingList();
  return list.empty() ? nullptr : list.back();
}

// ---- focus

void Form::switchFocus(Control* target) {
  Control* old = active_;
  // A target that cannot take the focus clears it instead. active_ is set before any notification,
  // so handlers of the old and new control see the new active control.
  if (target && !target->canFocus()) target = nullptr;
  active_ = target;
  if (old) {
    old->focusChanged(false);
    old->changed(Property::Focus);
  }
  if (target) {
    target->focusChanged(true);
    target->changed(Property::Focus);
    target->doEnter();
  }
}

bool Form::moveFocus(Control* target) {
  if (inExit_) {
    // Asked from inside an exit handler: this request wins over the pending target.
    exitRedirect_ = target;
    exitRedirected_ = true;
    return false;
  }
  if (target == active_) return true;
  Control* old = active_;
  if (old) {
    inExit_ = true;
    exitRedirected_ = false;
    exitRedirect_ = nullptr;
    try {
      old->doExit();
    } catch (...) {
      inExit_ = false;
      // The exit refused: the focus stays, unless the handler sent it elsewhere first.
      if (exitRedirected_ && exitRedirect_ != old) switchFocus(exitRedirect_);
      throw;
    }
    inExit_ = false;
    // For example, when leaving A for B, A's exit handler may call moveFocus(C). That call returns
    // false, and C is focused instead of B; calling moveFocus(A) instead keeps the focus on A.
    if (exitRedirected_) target = exitRedirect_;
    if (target == old) return true;  // the handler kept the focus where it was
  }
  switchFocus(target);
  // False when the target could not take the focus, since switchFocus then cleared it.
  return active_ == target;
}

void Form::forgetControl(Control* control) {
  if (active_ == control) active_ = nullptr;
  if (exitRedirect_ == control) exitRedirect_ = nullptr;
}

void Form::setActiveControl(Control* control) {
  if (!showing_) {
    // Only recorded; show focuses it later if it can take the focus then.
    active_ = control;
    return;
  }
  if (!control) {
    defocus();
    return;
  }
  control->setFocus();
}

void Form::defocus() {
  if (showing_) moveFocus(nullptr);
}

void Form::collectTabOrder(const Control& container, std::vector<Control*>& out) const {
  std::vector<Control*> kids = container.controls();
  std::stable_sort(kids.begin(), kids.end(),
                   [](Control* a, Control* b) { return a->tabOrder() < b->tabOrder(); });
  for (Control* c : kids) {
    if (c->acceptsFocus() && c->tabStop() && c->canFocus()) out.push_back(c);
    collectTabOrder(*c, out);
  }
}

Control* Form::findNextControl(Control* from, bool forward) const {
  std::vector<Control*> order;
  collectTabOrder(*this, order);
  if (order.empty()) return nullptr;
  auto it = std::find(order.begin(), order.end(), from);
  if (it == order.end()) return forward ? order.front() : order.back();
  std::ptrdiff_t i = it - order.begin();
  std::ptrdiff_t n = static_cast<std::ptrdiff_t>(order.size());
  // The index wraps both ways: with 3 controls, going back from index 0 gives (-1 % 3 + 3) % 3 =
  // 2. A control not in the order, such as nullptr, gives the first or last control.
  return order[static_cast<std::size_t>(((forward ? i + 1 : i - 1) % n + n) % n)];
}

void Form::selectNext(bool forward) {
  Control* next = findNextControl(active_, forward);
  if (next && next != active_) moveFocus(next);
}

void Form::enterMovesFocus(char32_t& key, bool memoKeepsEnter) {
  if (key != U'\r') return;
  if (auto* grid = dynamic_cast<DbGrid*>(active_)) {
    grid->nextColumnWrapping();
    return;
  }
  if (memoKeepsEnter && dynamic_cast<Memo*>(active_)) return;
  key = 0;
  selectNext(true);
}

// ---- keys

void Form::pressKey(ShortCut key, Control* target) {
  Control* control = target ? target : active_;
  // Popup shortcuts are searched from the control up through its parents to the form; the first
  // match is clicked before any handler sees the key.
  for (Control* c = control ? control : this; c; c = c->parent()) {
    if (!c->popupMenu()) continue;
    if (MenuItem* item = c->popupMenu()->findShortCut(key)) {
      item->click();
      return;
    }
  }
  int code = key.key;
  // Each stage may consume the key by setting it to 0, which stops the later stages.
  if (keyPreview_ && onKeyDown) onKeyDown(*this, code, key.shift);
  if (code == 0) return;
  if (control && control->onKeyDown) control->onKeyDown(*control, code, key.shift);
  if (code == 0) return;
  if (control) control->keyDownDefault(code, key.shift);
  if (code == 0) return;
  if (std::optional<bool> forward = pageKeyDirection(ShortCut{code, key.shift})) {
    // The page keys switch pages or tabs; with neither Ctrl+Tab moves on as Tab does.
    if (TabbedControl* tabs = tabsForPageKeys(*this, control)) {
      tabs->userSelectNextPage(*forward, true);
      return;
    }
  }
  if (code == vk::Tab && !(control && control->wantsTab())) {
    selectNext((key.shift & ShiftShift) == 0);
    return;
  }
  if (char32_t ch = keyCharOf(ShortCut{code, key.shift})) typeChar(ch, control);
}

void Form::typeChar(char32_t ch, Control* target) {
  Control* control = target ? target : active_;
  if (keyPreview_ && onKeyPress) onKeyPress(*this, ch);
  if (ch == 0) return;
  if (control && control->onKeyPress) control->onKeyPress(*control, ch);
  if (ch == 0) return;
  if (control) control->keyPressDefault(ch);
}

// ---- show, modal runs, close

void Form::setShowing(bool showing) {
  showing_ = showing;
  auto& list = showingList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (showing) list.push_back(this);
  changed(Property::Showing);
}

void Form::show() {
  if (showing_) {
    activate();
    return;
  }
  Form* previous = activeForm();
  setVisible(true);
  setShowing(true);
  interaction().formShown(*this);
  Control* designActive = active_;
  // active_ is cleared so that an onShow handler can choose the focus. If it chose none, the
  // design-time control or the first control in tab order gets it.
  active_ = nullptr;
  runNotify(onShow);
  updateSheetShows();
  if (!active_ && showing_) {
    Control* first = (designActive && designActive->canFocus()) ? designActive : findNextControl(nullptr);
    if (first) moveFocus(first);
  }
  // The previous form hears of its deactivation only after this one is shown. The showing_ checks
  // cover handlers that hid the form again.
  if (previous && previous != this) previous->runNotify(previous->onDeactivate);
  if (showing_) activate();
}

void Form::activate() {
  runNotify(onActivate);
}

ModalResult Form::showModal() {
  if (showing_) throw std::logic_error("cannot make a showing form modal: " + name());
  modal_ = true;
  modalResult_ = ModalResult::None;
  pendingClose_ = false;
  struct EndModal {
    Form& form;
    // The destructor ends the modal state on every exit path, including an exception from show or
    // the modal run.
    ~EndModal() {
      if (form.showing_) form.hide();
      form.modal_ = false;
      form.pendingClose_ = false;
    }
  } endModal{*this};
  show();
  if (showing_) interaction().runModal(*this);
  return modalResult_;
}

void Form::hide() {
  if (!showing_) return;
  setShowing(false);
  setVisible(false);
  runNotify(onHide);
  updateSheetShows();
  interaction().formHidden(*this);
  // Once this form is gone, the new last showing form is activated, unless this form is being
  // destroyed.
  if (Form* top = activeForm(); top && !destroyed_) top->activate();
}

bool Form::close() {
  bool canClose = true;
  if (onCloseQuery) onCloseQuery(*this, canClose);
  if (!canClose) return false;
  CloseAction action = CloseAction::Hide;
  if (onClose) onClose(*this, action);
  if (action == CloseAction::None) return false;
  // A modal form closed without a result reports Cancel.
  if (modal_ && modalResult_ == ModalResult::None) modalResult_ = ModalResult::Cancel;
  if (action == CloseAction::Free) releaseRequested_ = true;
  hide();
  return true;
}

void Form::setModalResult(ModalResult r) {
  modalResult_ = r;
  // Only a modal, showing form gets a pending close, and only for a result other than None.
  if (modal_ && showing_ && r != ModalResult::None) pendingClose_ = true;
}

bool Form::processPendingClose() {
  if (!pendingClose_) return false;
  pendingClose_ = false;
  if (!showing_) return false;
  // A close that is refused (or fails) clears the result, so the run goes on.
  ModalResult wanted = modalResult_;
  modalResult_ = ModalResult::None;
  bool closed = false;
  struct Settle {
    Form& form;
    ModalResult wanted;
    const bool& closed;
    ~Settle() { form.modalResult_ = closed ? wanted : ModalResult::None; }
  } settle{*this, wanted, closed};
  modalResult_ = wanted;
  closed = close();
  return closed;
}

void Form::updateSheetShows() {
  if (destroyed_) return;
  std::vector<Control*> all;
  collectDescendants(*this, all);
  for (Control* c : all) {
    auto* sheet = dynamic_cast<TabSheet*>(c);
    if (!sheet) continue;
    bool now = sheet->showing();
    // Sheets fire onShow or onHide only when their showing state changed since the last check.
    if (now == sheet->wasShowing_) continue;
    sheet->wasShowing_ = now;
    sheet->runNotify(now ? sheet->onShow : sheet->onHide);
  }
}

std::optional<std::string> Form::propertyText(std::string_view property) const {
  if (property == "visible") return std::string(showing_ ? "true" : "false");
  return Control::propertyText(property);
}

}  // namespace zavro::ui
