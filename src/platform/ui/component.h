#pragma once
// Base of everything that lives on a form: a name, a class name as the screens
// compare it ("TSpeedButton", "TMenuItem", "TDBGrid"), an owner that releases it,
// and the components it owns in creation order.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zavro::ui {

class Component {
 public:
  Component(std::string className, std::string name);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& className() const { return className_; }
  const std::string& name() const { return name_; }
  Component* owner() const { return owner_; }

  // Free value for the screens' own use (a form remembers its style in it).
  std::intptr_t tag = 0;

  // Creates a component owned by this one; it is released with its owner,
  // newest first.
  template <class T, class... Args>
  T& make(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    adopt(std::move(owned));
    return ref;
  }

  // Owned components in creation order.
  const std::vector<Component*>& components() const { return order_; }

  // Owned component by name (names compare without regard to ASCII case).
  Component* findComponent(std::string_view name) const;

  template <class T>
  T* find(std::string_view name) const {
    return dynamic_cast<T*>(findComponent(name));
  }

  // Like find, but a missing or differently typed component is a program error.
  template <class T>
  T& get(std::string_view name) const {
    if (T* found = find<T>(name)) return *found;
    throw std::out_of_range("component not found: " + std::string(name));
  }

  // Releases one owned component now (run-time tabs, rebuilt rows).
  void release(Component& owned);

 protected:
  // Releases every owned component, newest first.
  void releaseComponents();

 private:
  void adopt(std::unique_ptr<Component> owned);

  std::string className_;
  std::string name_;
  Component* owner_ = nullptr;
  std::vector<std::unique_ptr<Component>> owned_;
  std::vector<Component*> order_;
};

bool sameName(std::string_view a, std::string_view b);

}  // namespace zavro::ui
