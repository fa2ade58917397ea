/*
 * Changes the process name and the bundle's display names by sending Objective-C messages through
 * plain C function pointers. It first gathers the runtime functions and classes, then renames the
 * process, then edits the bundle's information dictionary. Each missing piece ends the work
 * quietly at that point, keeping what was already done.
 */
#include "platform/process_identity.h"

#include <dlfcn.h>

// Foundation is reached through the Objective-C runtime's C functions, loaded at run
// time, so this file needs no Apple header and is skipped when Foundation is missing.
namespace {

using GetClass = void *(*)(const char *);
using RegisterSelector = void *(*)(const char *);
using SendNoArgument = void *(*)(void *, void *);
using SendText = void *(*)(void *, void *, const char *);
using SendObject = void (*)(void *, void *, void *);
using SendObjectForKey = void (*)(void *, void *, void *, void *);

} // namespace

void set_process_identity(const char *name)
{
    void *runtime = ::dlopen("/usr/lib/libobjc.A.dylib", RTLD_LAZY);
    void *foundation = ::dlopen("/System/Library/Frameworks/Foundation.framework/Foundation", RTLD_LAZY);
    if (!runtime || !foundation)
        return;
    const auto get_class = reinterpret_cast<GetClass>(::dlsym(runtime, "objc_getClass"));
    const auto selector = reinterpret_cast<RegisterSelector>(::dlsym(runtime, "sel_registerName"));
    void *send = ::dlsym(runtime, "objc_msgSend");
    if (!get_class || !selector || !send)
        return;
    // One objc_msgSend address gets several types because it must be called with the exact
    // signature of the method it reaches; a variadic or mismatched call could pass arguments
    // wrongly.
    const auto send_none = reinterpret_cast<SendNoArgument>(send);
    const auto send_text = reinterpret_cast<SendText>(send);
    const auto send_object = reinterpret_cast<SendObject>(send);
    const auto send_object_for_key = reinterpret_cast<SendObjectForKey>(send);

    void *string_class = get_class("NSString");
    void *process_info_class = get_class("NSProcessInfo");
    void *bundle_class = get_class("NSBundle");
    // All three classes are checked before the first message, so nothing has been changed when
    // this returns.
    if (!string_class || !process_info_class || !bundle_class)
        return;
    const auto text = [&](const char *utf8) {
        return send_text(string_class, selector("stringWithUTF8String:"), utf8);
    };
    void *ns_name = text(name);

    void *process_info = send_none(process_info_class, selector("processInfo"));
    // The process is renamed before the bundle is looked at, so this part holds even if there is
    // no bundle or dictionary.
    send_object(process_info, selector("setProcessName:"), ns_name);

    void *bundle = send_none(bundle_class, selector("mainBundle"));
    if (!bundle)
        return;
    void *info = send_none(bundle, selector("localizedInfoDictionary"));
    // The localized dictionary is preferred, and the plain one is used only when there is none.
    if (!info)
        info = send_none(bundle, selector("infoDictionary"));
    if (!info)
        return;
    for (const char *key : {"CFBundleName", "CFBundleDisplayName"})
        send_object_for_key(info, selector("setValue:forKey:"), ns_name, text(key));
}
