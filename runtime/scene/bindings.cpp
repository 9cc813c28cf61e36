/*
 * Turns a binding from a scene file into a function to call later. BindCall checks the keys, finds
 * the target object and searches its components for the named operation, which then binds itself
 * to the component and the optional argument. Failures come out as FieldError.
 */
#include <algorithm>
#include <iterator>

#include "platform/engine/component_class.h"

namespace crumple {
namespace {

const char* const kBindingKeys[] = {"call", "on", "class", "arg"};

void CheckKeys(const FieldValue& binding) {
    // Unknown keys are refused, so a misspelt "on" cannot silently fall back to the owner.
    for (const std::string& key : binding.Keys()) {
        if (std::find(std::begin(kBindingKeys), std::end(kBindingKeys), key) == std::end(kBindingKeys)) {
            throw FieldError("\"" + key + "\" is not a key of a binding (call, on, class, arg)");
        }
    }
}

}  // namespace

std::function<void()> BindCall(const FieldValue& binding) {
    CheckKeys(binding);
    std::string operation = binding["call"].String();
    GameObject& target = binding.Has("on") ? binding["on"].Object() : binding.Owner();
    std::string wanted = binding.Has("class") ? binding["class"].String() : "";
    std::optional<FieldValue> argument;
    if (binding.Has("arg")) argument = binding["arg"];
    for (const auto& owned : target.components()) {
        const ComponentClassInfo* info = Components::ClassOf(*owned);
        // Components without a registered class are passed over. When no class is asked for, the
        // first component that has the operation wins.
        if (!info || (!wanted.empty() && info->name != wanted)) continue;
        if (const OperationInfo* op = info->FindOperation(operation)) {
            try {
                return op->bind(*owned, argument ? &*argument : nullptr);
            } catch (const FieldError& e) {
                // Puts the class and operation in front, as the bare message does not name them.
                throw FieldError(info->name + "." + operation + " " + e.what());
            }
        }
    }
    std::string where = wanted.empty() ? "any component of \"" + target.name + "\"" : wanted + " on \"" + target.name + "\"";
    throw FieldError("no operation \"" + operation + "\" on " + where);
}

}  // namespace crumple
