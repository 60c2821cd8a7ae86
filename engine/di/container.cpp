/*
 * Holds the bindings of one container and turns a request for a contract into an instance, made on
 * first demand. A resolve searches its own records and then the parents'; InstanceOf creates and
 * injects what was found, which can resolve further contracts in turn. Start runs the waiting
 * injections, makes instances, initialises them and subscribes their ticks, and Dispose undoes
 * this from the ticks backwards. The `requesters` stack is shared by all containers, so an error
 * can name the whole chain of types that led to it.
 */
#include "engine/di/container.hpp"

#include <ranges>

#include "engine/async/frame_loop.hpp"

namespace Kelvane {
namespace {

/// The types being made or injected, outermost first.
std::vector<const TypeInfo*> requesters;

[[noreturn]] void FailToResolve(TypeId contract, std::string_view id, std::string_view reason) {
  std::string message = fmt::format("Unable to resolve {}", contract->Name());
  if (!id.empty()) message += fmt::format(" with id \"{}\"", id);
  const TypeInfo* previous = nullptr;
  for (const TypeInfo* requester : requesters | std::views::reverse) {
    // Making an object and then injecting it pushes the same type twice, so neighbours that repeat
    // are named once: a stack of A, B, B reads "for B for A".
    if (std::exchange(previous, requester) != requester) message += fmt::format(" for {}", requester->Name());
  }
  throw ResolveError(fmt::format("{}: {}", message, reason));
}

// The test keeps a view of `id`, so it must not outlive that text.
auto Answers(TypeId type, std::string_view id) {
  return [=](const Detail::BindingRecord::Contract& contract) { return contract.Type == type && contract.Id == id; };
}

}  // namespace

void Detail::BindingRecord::AddContract(Contract contract) {
  if (std::ranges::none_of(Contracts, Answers(contract.Type, contract.Id))) Contracts.push_back(std::move(contract));
}

void Detail::BindingRecord::AddDeclaredBases() {
  // Bases are added without an id; a WithId called afterwards covers them as well.
  for (const TypeInfo::BaseInfo& base : Type->Ancestors) AddContract({base.Type->Id, {}, base.Cast});
}

Container::Request::Request(Container& container, const TypeInfo& type) : _entry(*container._scope) {
  requesters.push_back(&type);
}

Container::Request::~Request() { requesters.pop_back(); }

Container::Container(Container* parent, Scope& scope) : _parent(parent), _scope(scope.shared_from_this()) {}

// Everything is disposed while all instances still exist, and then released newest first, so an
// object goes before those it was made from.
Container::~Container() {
  Dispose();
  for (Detail::BindingRecord* record : _made | std::views::reverse) record->Instance.reset();
}

// The record stays even with no contract left, so a NonLazy one is still made at Start.
void Container::Unbind(TypeId contract, std::string_view id) {
  for (const auto& record : _bindings) std::erase_if(record->Contracts, Answers(contract, id));
}

bool Container::Has(TypeId contract, std::string_view id) const {
  return !FindOwn(contract, id).empty() || (_parent && _parent->Has(contract, id));
}

void Container::Inject(ObjectRef object) {
  // Taken off the queue before the injectors run, so that a resolve leading back to this object
  // does not inject it again.
  _queued.erase(object.Address);
  if (object.Type.Injectors.empty()) return;
  const Request request(*this, object.Type);
  for (const auto& inject : object.Type.Injectors) inject(object.Address, *this);
}

void Container::QueueForInject(ObjectRef object) {
  if (_started) return Inject(object);
  // An address queued twice keeps its first place and is injected once.
  if (_queued.emplace(object.Address, &object.Type).second) _queueOrder.push_back(object.Address);
}

void Container::Start() {
  const Scope::Entry entry(*_scope);
  // Set before the queue is emptied, so an object queued during these injections is injected at
  // once instead of landing in a list that is not read again.
  _started = true;
  for (void* address : std::exchange(_queueOrder, {})) InjectIfQueued(address);
  // Goes by index because making an instance may add bindings and move the vector's storage; those
  // added are visited too.
  for (size_t index = 0; index < _bindings.size(); ++index) {
    if (_bindings[index]->NonLazy) InstanceOf(*_bindings[index]);
  }
  // Called for its effect: disposables that are still lazy are made here, before the first
  // Initialize.
  OwnInstances<IDisposable>();
  // The list is complete before the loop begins, so every initializable is made and injected
  // before one of them is initialised.
  for (IInitializable* initializable : OwnInstances<IInitializable>()) initializable->Initialize();
  TickIn(FramePhase::FixedUpdate, &IFixedTickable::FixedTick);
  TickIn(FramePhase::Update, &ITickable::Tick);
  TickIn(FramePhase::LateUpdate, &ILateTickable::LateTick);
}

void Container::Dispose() {
  if (std::exchange(_disposed, true)) return;
  _ticking.Dispose();
  const std::vector<Match> disposables = FindOwn(TypeIdOf<IDisposable>(), {});
  for (const Match& match : disposables | std::views::reverse) {
    // An instance that was never asked for is not made just to be disposed.
    if (!match.Record->Instance) continue;
    RunAndLogFailure([&] { static_cast<IDisposable*>(match.Cast(match.Record->Instance.get()))->Dispose(); });
  }
}

void* Container::ResolveOne(TypeId contract, std::string_view id, bool optional) {
  // A plain request for the container gives the one asked, whatever is bound.
  if (contract == TypeIdOf<Container>() && id.empty()) return this;
  for (Container* container = this; container; container = container->_parent) {
    const std::vector<Match> matches = container->FindOwn(contract, id);
    // Fails even for an optional request, which forgives only a missing binding.
    if (matches.size() > 1) FailToResolve(contract, id, "it is bound several times");
    // The container that holds the record makes the instance, so its dependencies are looked up
    // from there and not from the child that asked.
    if (!matches.empty()) return matches[0].Cast(container->InstanceOf(*matches[0].Record));
  }
  if (!optional) FailToResolve(contract, id, "it is not bound");
  return nullptr;
}

std::vector<void*> Container::ResolveMany(TypeId contract, std::string_view id) {
  std::vector<void*> instances;
  for (Container* container = this; container; container = container->_parent) {
    for (const Match& match : container->FindOwn(contract, id)) {
      instances.push_back(match.Cast(container->InstanceOf(*match.Record)));
    }
  }
  return instances;
}

Detail::BindingRecord& Container::AddBinding(const TypeInfo& type, std::shared_ptr<void> instance,
                                             std::function<std::shared_ptr<void>(Container&)> create) {
  // Each record has its own allocation, so the returned reference and the pointers in `_made`
  // survive growth of the vector.
  auto& record = *_bindings.emplace_back(
      new Detail::BindingRecord{.Type = &type, .Create = std::move(create), .Instance = std::move(instance)});
  if (record.Instance) _made.push_back(&record);
  return record;
}

std::vector<Container::Match> Container::FindOwn(TypeId contract, std::string_view id) const {
  std::vector<Match> matches;
  for (const auto& record : _bindings) {
    const auto found = std::ranges::find_if(record->Contracts, Answers(contract, id));
    if (found != record->Contracts.end()) matches.push_back({record.get(), found->Cast});
  }
  return matches;
}

void* Container::InstanceOf(Detail::BindingRecord& record) {
  if (record.Instance) {
    // A bound object may still be waiting for its injection; whoever resolves it gets it injected
    // first.
    if (!_queued.empty()) InjectIfQueued(record.Type->Identify(record.Instance.get()).Address);
    return record.Instance.get();
  }
  // Reached only while Create runs. Once the instance is stored, a request that comes back during
  // Construct is answered above, which lets two objects take each other there.
  if (record.Creating) FailToResolve(record.Type->Id, {}, "its constructor depends on itself; use Construct");

  const Request request(*this, *record.Type);
  record.Creating = true;
  // Runs on every way out: if Create throws, the record is left without an instance and a later
  // request can try again.
  const Disposable finish([&] {
    record.Creating = false;
    // Only now, so that it is released before whatever its Construct asked for.
    if (record.Instance) _made.push_back(&record);
  });
  record.Instance = record.Create(*this);
  Inject(record.Type->Identify(record.Instance.get()));
  return record.Instance.get();
}

void Container::InjectIfQueued(void* address) {
  if (const auto queued = _queued.find(address); queued != _queued.end()) Inject(ObjectRef{*queued->second, address});
}

template <class Contract>
std::vector<Contract*> Container::OwnInstances() {
  std::vector<Contract*> instances;
  for (const Match& match : FindOwn(TypeIdOf<Contract>(), {})) {
    instances.push_back(static_cast<Contract*>(match.Cast(InstanceOf(*match.Record))));
  }
  return instances;
}

template <class Contract>
void Container::TickIn(FramePhase phase, void (Contract::*tick)()) {
  for (Contract* tickable : OwnInstances<Contract>()) {
    // The callback holds bare pointers to the container and the object, so `_ticking` has to be
    // disposed before either goes. Bindings added after Start get no tick.
    _ticking += FrameLoop::Current().Every(phase, [this, tickable, tick] {
      const Scope::Entry entry(*_scope);
      (tickable->*tick)();
    });
  }
}

}  // namespace Kelvane
