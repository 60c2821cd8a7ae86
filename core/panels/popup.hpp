#pragma once

#include <optional>
#include <utility>

#include "core/panels/panel.hpp"

namespace Kelvane::Core {

/// Deriving from this is what makes a panel a popup.
class PopupBase : public Panel {
 public:
  static void Describe(Type<PopupBase>& type) { type.Bases<Panel>(); }

 protected:
  [[noreturn]] void FailUninitialized() const;
};

/// A panel that its caller awaits for a result, which is delivered when its hide ends, however that comes about.
template <class TResult>
class PopupOf : public PopupBase {
 public:
  /// The caller resumes just before the state becomes Hide. A second caller joins the first.
  ///
  /// This is no coroutine, which would be unwound with the popup's scene before the popup could answer.
  Task<TResult> ShowAndWaitForResult(std::optional<bool> instantShow = {}, std::optional<bool> instantHide = {}) {
    InstantShow = instantShow.value_or(InstantShow);
    InstantHide = instantHide.value_or(InstantHide);
    if (!_token || _token->IsCompleted()) {
      _token.reset();
      const Task<> showing = ShowAsync();
      if (showing.IsCompleted()) showing.Result();
      if (!_token) FailUninitialized();
      PassFailureOn(showing, *_token).Forget();
    }
    _awaited = true;
    return _token->GetTask();
  }

  void HideWithResult(TResult result) { HideWithResultAsync(std::move(result)).Forget(); }
  virtual Task<> HideWithResultAsync(TResult result) {
    _result = std::move(result);
    return HideAsync();
  }

  /// The result of a popup that is closed without one.
  virtual TResult GetDefaultResult() const { return {}; }
  /// A result is there that no caller has taken.
  bool HasResult() const { return _token && _token->IsCompleted() && !_awaited; }
  const TResult& GetResult() const { return _result; }

 protected:
  void Initialize() override {
    PopupBase::Initialize();
    _token.emplace();
    _awaited = false;
    _result = GetDefaultResult();
  }

  void DeInitialize() override {
    PopupBase::DeInitialize();
    if (_token) _token->TrySetResult(_result);
  }

  TResult _result{};

 private:
  Task<> PassFailureOn(Task<> showing, CompletionSource<TResult> token) {
    try {
      co_await showing;
    } catch (...) {
      token.TrySetException(std::current_exception());
    }
  }

  std::optional<CompletionSource<TResult>> _token;
  bool _awaited = false;
};

/// A popup that cannot be shown without its arguments.
template <class TArguments, class TResult>
class PopupWithArguments : public PopupOf<TResult> {
 public:
  Task<TResult> ShowAndWaitForResult(TArguments arguments, std::optional<bool> instantShow = {},
                                     std::optional<bool> instantHide = {}) {
    UpdateArguments(std::move(arguments));
    return PopupOf<TResult>::ShowAndWaitForResult(instantShow, instantHide);
  }

  const TArguments& Arguments() const { return _arguments; }
  /// A second name of `Arguments`.
  const TArguments& Intent() const { return _arguments; }
  /// Also while it is shown.
  void UpdateArguments(TArguments arguments) {
    _arguments = std::move(arguments);
    ArgumentsUpdated();
  }
  /// A second name of `UpdateArguments`.
  void UpdateIntent(TArguments intent) { UpdateArguments(std::move(intent)); }

 protected:
  virtual void ArgumentsUpdated() {}

 private:
  TArguments _arguments{};
};

enum class PlainPopupResult { Close, Ok };
void DescribeEnum(Enum<PlainPopupResult>& values);

/// A popup that is either accepted or closed.
class Popup : public PopupOf<PlainPopupResult> {
 public:
  using Result = PlainPopupResult;

  static void Describe(Type<Popup>& type) { type.Bases<PopupBase>(); }

  void Ok() { HideWithResult(Result::Ok); }
};

}  // namespace Kelvane::Core
