#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/scope.hpp"
#include "engine/base/errors.hpp"
#include "engine/describe/type.hpp"
#include "engine/di/construction.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane {

class Container;
enum class FramePhase;

class ResolveError : public Error {
 public:
  using Error::Error;
};

namespace Detail {

/// One provider and the contracts that it answers.
struct BindingRecord {
  struct Contract {
    TypeId Type;
    std::string Id;
    std::function<void*(void*)> Cast;
  };

  const TypeInfo* Type;
  std::vector<Contract> Contracts;
  std::function<std::shared_ptr<void>(Container&)> Create;
  std::shared_ptr<void> Instance;
  bool NonLazy = false;
  bool Creating = false;

  void AddContract(Contract contract);
  void AddDeclaredBases();
};

}  // namespace Detail

/// Refines a binding just made. It starts with T as its only contract, lazy and without an id.
template <class T>
class Binding {
 public:
  explicit Binding(Detail::BindingRecord& record) : _record(record) { Also<T>(); }

  /// Under these contracts in place of the earlier ones.
  template <class... Contract>
  Binding As() {
    _record.Contracts.clear();
    return Also<Contract...>();
  }

  template <class... Contract>
  Binding Also() {
    (_record.AddContract({TypeIdOf<Contract>(),
                          {},
                          [](void* object) -> void* { return static_cast<Contract*>(static_cast<T*>(object)); }}),
     ...);
    return *this;
  }

  /// Also under every base and interface that its `Describe` declares.
  Binding WithBases() {
    _record.AddDeclaredBases();
    return *this;
  }

  /// The contracts so far answer only requests with this id.
  Binding WithId(std::string_view id) {
    for (auto& contract : _record.Contracts) contract.Id = id;
    return *this;
  }

  /// The contracts so far answer requests with this id as well.
  Binding AlsoWithId(std::string_view id) {
    for (const auto& contract : std::vector(_record.Contracts)) {
      _record.AddContract({contract.Type, std::string(id), contract.Cast});
    }
    return *this;
  }

  /// Made when the container starts, whether or not anything asks for it.
  Binding NonLazy() {
    _record.NonLazy = true;
    return *this;
  }

 private:
  Detail::BindingRecord& _record;
};

/// The dependency-injection container. Every binding provides one instance, which lives as long as the container.
///
/// An object is injected through its constructor and then through each `Construct` of its class chain, base first;
/// objects that need each other take one another in `Construct`. Either may ask for the `Container` itself.
class Container final : private Resolver {
 public:
  /// What it makes belongs to `scope`.
  explicit Container(Container* parent = nullptr, Scope& scope = Scope::Current());
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container();

  /// The container makes the instance, from `given` followed by injected arguments.
  template <class T, class... Given>
  Binding<T> Bind(Given... given) {
    return BindFactory<T>(
        [given...](Container& self) { return Detail::ConstructWith<T>(self, std::index_sequence<>(), given...); });
  }

  /// `factory(Container&)` gives a `shared_ptr<T>`, whose `Construct` is then injected.
  template <class T, class Factory>
  Binding<T> BindFactory(Factory factory) {
    return Binding<T>(AddBinding(TypeOf<T>(), nullptr, [factory](Container& self) -> std::shared_ptr<void> {
      return std::shared_ptr<T>(factory(self));
    }));
  }

  /// An object that outlives the container, such as a component of its scene. It is not injected.
  template <class T>
  Binding<T> BindInstance(T& instance) {
    return BindShared(std::shared_ptr<T>(std::shared_ptr<void>(), &instance));
  }

  /// Like `BindInstance`, as the class that the object has at run time, which the caller need not know.
  void BindObject(ObjectRef object) {
    AddBinding(object.Type, std::shared_ptr<void>(std::shared_ptr<void>(), object.Address), nullptr);
  }

  template <class T>
  Binding<T> BindShared(std::shared_ptr<T> instance) {
    return Binding<T>(AddBinding(TypeOf<T>(), std::move(instance), nullptr));
  }

  template <class T>
  Binding<T> BindValue(T value) {
    return BindShared(std::make_shared<T>(std::move(value)));
  }

  /// Removes the contract from this container's bindings. Instances already made stay alive.
  template <class T>
  void Unbind(std::string_view id = {}) {
    Unbind(TypeIdOf<T>(), id);
  }
  void Unbind(TypeId contract, std::string_view id);

  template <class T>
  bool Has(std::string_view id = {}) const {
    return Has(TypeIdOf<T>(), id);
  }
  bool Has(TypeId contract, std::string_view id) const;

  /// From the nearest container that binds it. Fails when none does, or when that one binds it several times.
  template <class T>
  T& Resolve(std::string_view id = {}) {
    return *static_cast<T*>(ResolveOne(TypeIdOf<T>(), id, false));
  }

  template <class T>
  T* TryResolve(std::string_view id = {}) {
    return static_cast<T*>(ResolveOne(TypeIdOf<T>(), id, true));
  }

  /// In binding order, this container's before its parent's.
  template <class T>
  std::vector<T*> ResolveAll(std::string_view id = {}) {
    return Detail::Dependency<std::vector<T*>>::From(*this, id);
  }

  /// Makes and injects an object that the caller owns. It belongs to the container's scope.
  template <class T, class... Given>
  std::shared_ptr<T> Create(Given&&... given) {
    const Request request(*this, TypeOf<T>());
    auto created = Detail::ConstructWith<T>(*this, std::index_sequence<>(), std::forward<Given>(given)...);
    Inject(ObjectRef{TypeOf<T>(), created.get()});
    return created;
  }

  template <class T>
  void Inject(T& object) {
    Inject(Reflect(object));
  }
  void Inject(ObjectRef object);

  /// Injects the object when the container starts, or earlier if something resolves it; at once when already started.
  void QueueForInject(ObjectRef object);

  /// Injects what is queued, makes the non-lazy instances, initialises, and begins to tick.
  void Start();
  bool IsStarted() const { return _started; }
  /// Stops ticking and calls the `IDisposable` instances. The destructor does it if nobody has.
  void Dispose();

  Container* Parent() const { return _parent; }
  Scope& GetScope() const { return *_scope; }

 private:
  /// While it lives, `type` is being made or injected: errors name it, and what it starts belongs to our scope.
  class Request {
   public:
    Request(Container& container, const TypeInfo& type);
    ~Request();

   private:
    Scope::Entry _entry;
  };

  struct Match {
    Detail::BindingRecord* Record;
    std::function<void*(void*)> Cast;
  };

  void* ResolveOne(TypeId contract, std::string_view id, bool optional) override;
  std::vector<void*> ResolveMany(TypeId contract, std::string_view id) override;

  Detail::BindingRecord& AddBinding(const TypeInfo& type, std::shared_ptr<void> instance,
                                    std::function<std::shared_ptr<void>(Container&)> create);
  std::vector<Match> FindOwn(TypeId contract, std::string_view id) const;
  void* InstanceOf(Detail::BindingRecord& record);
  void InjectIfQueued(void* address);
  template <class Contract>
  std::vector<Contract*> OwnInstances();
  template <class Contract>
  void TickIn(FramePhase phase, void (Contract::*tick)());

  Container* _parent;
  std::shared_ptr<Scope> _scope;
  std::vector<std::unique_ptr<Detail::BindingRecord>> _bindings;
  /// The bindings that have an instance, in the order they got it; released in reverse.
  std::vector<Detail::BindingRecord*> _made;
  std::vector<void*> _queueOrder;
  std::unordered_map<void*, const TypeInfo*> _queued;
  DisposableSet _ticking;
  bool _started = false;
  bool _disposed = false;
};

}  // namespace Kelvane
