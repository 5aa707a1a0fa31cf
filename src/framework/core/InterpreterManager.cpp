/*
 * Brings the game assembly in from a signed asset and hands control to it. LoadHotFixAssembly
 * loads the bytes, opens them against the settings key, builds the assembly, stores the domain in
 * m_AppDomain and then calls InitializeInterpreter to register delegate forms and convertors.
 * StartGameEngine comes last: it checks those registrations, creates the entry object and calls
 * the named method on it. Load failures go to Engine::FailStartUp, while StartGameEngine reports
 * its own by throwing.
 */
#include "framework/core/InterpreterManager.h"

#include <any>
#include <stdexcept>

#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SignedAssembly.h"
#include "engine/physics/Collision2D.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/web/Digest.h"
#include "framework/core/Engine.h"
#include "framework/core/PathUtility.h"
#include "framework/core/ResManager.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(InterpreterManager);

void InterpreterManager::DescribeFields(eng::FieldList<InterpreterManager>&) {}

namespace {

using Object = std::shared_ptr<void>;

// A convertor checks the delegate's form and rewraps it as the target callback type.
template <class From, class To>
AppDomain::Convert Rewrap() {
  // The cast must name the stored type exactly, as std::any does no conversions. The result holds
  // its own copy of the delegate, so it does not depend on d staying alive.
  return [](const std::any& d) -> std::any {
    const From& f = std::any_cast<const From&>(d);  // std::bad_any_cast: not of this form
    return To(f);
  };
}

// M describes a delegate without a result, F one that returns r. The type names must agree with
// the text of the convertors' forms: M({"int"}) stands behind "method(int)".
AppDomain::Signature M(std::vector<std::string> p) { return {false, std::move(p), ""}; }
AppDomain::Signature F(std::vector<std::string> p, std::string r) { return {true, std::move(p), std::move(r)}; }

}  // namespace

eng::Routine InterpreterManager::LoadHotFixAssembly() {
  // Kept local until the assembly is in it, so a failed load leaves m_AppDomain unchanged and
  // appDomain() does not expose a half-filled domain.
  auto domain = std::make_unique<AppDomain>();
  const std::string address = PathUtility::GetCatalogHotFixDllFilePath();
  auto request = ResManager::instance()->LoadAsync<eng::AssetBytes>(address);
  co_await request;
  std::shared_ptr<eng::AssetBytes> bytes = request->result();
  if (!bytes) {
    Engine::FailStartUp(address + " could not be loaded");
    co_return;
  }
  const AppSettings* settings = Engine::appSettings();
  std::string key = Digest(settings ? settings->gameAssemblyKey : std::string());
  // Only a view: the bytes still belong to the loaded asset, which has to outlive the opening and
  // loading below.
  std::string_view signedBytes(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  std::string error;
  // Nothing of the bytes runs before their signature checks.
  auto library = eng::SignedAssembly::Open(signedBytes, key, &error);
  if (!library) {
    Engine::FailStartUp(address + " was refused: " + error);
    co_return;
  }
  auto assembly = eng::Assembly::LoadFromBytes(*library, "Game");
  ResManager::instance()->Release(std::static_pointer_cast<eng::AssetHandle>(request));
  if (!assembly) {
    Engine::FailStartUp(address + " could not be loaded: " + eng::Assembly::lastError());
    co_return;
  }
  domain->LoadAssembly(std::move(assembly));
  // Has to be set before the next call, which works on m_AppDomain rather than on the local.
  m_AppDomain = std::move(domain);
  InitializeInterpreter();
}

// Decodes the key's hex text; text that does not decode becomes an empty string.
std::string InterpreterManager::Digest(const std::string& hex) {
  return eng::Digest::FromHex(hex).value_or(std::string());
}

void InterpreterManager::InitializeInterpreter() {
  AppDomain& d = *m_AppDomain;
  d.RegisterRedirection("json-object-mapper");
  d.RegisterCrossBindingAdaptor("CoroutineAdapter");
  d.RegisterCrossBindingAdaptor("EngineEventAdapter");

  // Sized by kSignatureCount: a row too many does not compile, but a missing one leaves a blank
  // entry at the end, so change the constant together with the rows.
  const AppDomain::Signature signatures[kSignatureCount] = {
      F({}, "int"),
      F({"object"}, "bool"),
      F({"int"}, "string"),
      F({}, "bool"),
      M({"int"}),
      M({"bool"}),
      M({"float"}),
      M({"long"}),
      M({"string"}),
      M({"int", "int"}),
      M({"float", "float"}),
      M({"string", "string"}),
      M({"string", "float"}),
      M({"float", "string"}),
      M({"int", "string"}),
      M({"string", "int"}),
      M({"PointerEventData"}),
      M({"TrackEntry"}),
      M({"Vector2"}),
      M({"Vector3"}),
      M({"GameObject"}),
      M({"AudioClip"}),
      M({"object"}),
      F({"object", "object"}, "int"),
      M({"Collision2D"}),
  };
  for (const auto& s : signatures) d.RegisterDelegate(s);

  using Str = const std::string&;
  // Each entry names the target callback type, the form it accepts and the function that rewraps
  // it. Object arguments cross as std::shared_ptr<void>, so their real type is not checked here.
  d.RegisterDelegateConvertor({"Comparison<object>", "function(object,object)->int",
                               Rewrap<eng::Func<int, Object, Object>, std::function<int(Object, Object)>>()});
  // "method()" has no row in the table above; StartGameEngine exempts it from its check.
  d.RegisterDelegateConvertor({"ui.Callback", "method()", Rewrap<eng::Action<>, std::function<void()>>()});
  d.RegisterDelegateConvertor({"tween.Callback", "method()", Rewrap<eng::Action<>, std::function<void()>>()});
  d.RegisterDelegateConvertor({"skeleton.TrackEntryCallback", "method(TrackEntry)",
                               Rewrap<eng::Action<Object>, std::function<void(Object)>>()});
  d.RegisterDelegateConvertor(
      {"Predicate<object>", "function(object)->bool", Rewrap<eng::Func<bool, Object>, std::function<bool(Object)>>()});
  d.RegisterDelegateConvertor(
      {"ui.Callback<string>", "method(string)", Rewrap<eng::Action<Str>, std::function<void(Str)>>()});
  d.RegisterDelegateConvertor(
      {"ui.Callback<float>", "method(float)", Rewrap<eng::Action<float>, std::function<void(float)>>()});
  d.RegisterDelegateConvertor({"ui.Callback<Vector2>", "method(Vector2)",
                               Rewrap<eng::Action<eng::Vector2>, std::function<void(eng::Vector2)>>()});
  d.RegisterDelegateConvertor({"ui.Callback<Vector3>", "method(Vector3)",
                               Rewrap<eng::Action<eng::Vector3>, std::function<void(eng::Vector3)>>()});
  d.RegisterDelegateConvertor(
      {"ui.Callback<bool>", "method(bool)", Rewrap<eng::Action<bool>, std::function<void(bool)>>()});
  d.RegisterDelegateConvertor(
      {"ui.Callback<int>", "method(int)", Rewrap<eng::Action<int>, std::function<void(int)>>()});
  // Same form as ui.Callback<string>, so the single M({"string"}) row serves both.
  d.RegisterDelegateConvertor(
      {"OnAudioPlayEvent", "method(string)", Rewrap<eng::Action<Str>, std::function<void(Str)>>()});
}

void InterpreterManager::StartGameEngine(const std::string& typeName, const std::string& methodName) {
  if (!m_AppDomain) throw std::runtime_error("the game assembly is not loaded");
  // Every crossing the assembly's code relies on must be in place before it runs.
  const auto& conv = m_AppDomain->convertors();
  // Both counts must match exactly: 25 signatures with 11 convertors is incomplete, and so is a
  // full set in which one convertor's form has no signature.
  bool complete = m_AppDomain->signatures().size() == kSignatureCount && conv.size() == kConvertorCount;
  for (const auto& c : conv)
    if (c.fromSignature != "method()" && !m_AppDomain->HasSignature(c.fromSignature)) complete = false;
  if (!complete) throw std::runtime_error("the game assembly's registrations are incomplete");

  std::shared_ptr<void> entry = m_AppDomain->CreateInstance(typeName);
  if (!entry) throw std::runtime_error(eng::Format("type: {0} can not found", typeName));
  eng::TypeInfo* type = m_AppDomain->GetType(typeName);
  auto method = type->methods.find(methodName);
  if (method == type->methods.end())
    throw std::runtime_error(eng::Format("method: {0} of {1} can not found", methodName, typeName));
  // The method takes the object as an untyped pointer; entry keeps it alive during the call.
  method->second(entry.get());
}

}  // namespace Game::Framework
