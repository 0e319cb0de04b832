#include "platform/ui/component.h"

#include <algorithm>

namespace zavro::ui {

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

Component::Component(std::string className, std::string name)
    : className_(std::move(className)), name_(std::move(name)) {}

Component::~Component() {
  releaseComponents();
}

void Component::adopt(std::unique_ptr<Component> owned) {
  owned->owner_ = this;
  order_.push_back(owned.get());
  owned_.push_back(std::move(owned));
}

Component* Component::findComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (Component* c : order_)
    if (sameName(c->name(), name)) return c;
  return nullptr;
}

void Component::release(Component& owned) {
  auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == &owned; });
  if (it == owned_.end()) return;
  std::unique_ptr<Component> doomed = std::move(*it);
  owned_.erase(it);
  order_.erase(std::find(order_.begin(), order_.end(), &owned));
  doomed.reset();
}

void Component::releaseComponents() {
  while (!owned_.empty()) {
    std::unique_ptr<Component> doomed = std::move(owned_.back());
    owned_.pop_back();
    order_.pop_back();
    doomed.reset();
  }
}

}  // namespace zavro::ui
