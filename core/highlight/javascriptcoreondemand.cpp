// The JavaScriptCore calls of the highlighter, forwarded to the library, which
// is opened when the first highlighter is built instead of at start-up (it is
// one of the largest the application would load). The forwarders are hidden,
// so they bind only within this library.

#include <QLoggingCategory>

#include <dlfcn.h>

#pragma GCC visibility push(hidden)
#include <JavaScriptCore/JavaScript.h>
#pragma GCC visibility pop

namespace {

Q_LOGGING_CATEGORY(javascriptCoreLoading, "tolvane.highlight.javascriptcore")

void *javascriptCoreLibrary()
{
    // Opened once, on the first call, even if several threads arrive together. A failed load is
    // kept as well: the null stays for the life of the process and the warning is logged once. The
    // handle is not closed, because the forwarders keep pointers into the library.
    static void *const handle = [] {
        // RTLD_NOW resolves the library's function references here, so a load that cannot work
        // fails at this point and not in a later call. RTLD_LOCAL keeps its symbols out of the
        // lookup for libraries loaded afterwards.
        void *library = ::dlopen(TOLVANE_JAVASCRIPTCORE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            qCWarning(javascriptCoreLoading).noquote() << "cannot load JavaScriptCore:" << ::dlerror();
        return library;
    }();
    return handle;
}

// The library's own definition of function, or null when it cannot be loaded.
template <typename Function>
Function *real(const char *name)
{
    // Searching through the handle finds the library's function and not the forwarder of the same
    // name in this file, which would call itself. A name the library does not define gives null
    // too.
    void *library = javascriptCoreLibrary();
    return library ? reinterpret_cast<Function *>(::dlsym(library, name)) : nullptr;
}

} // namespace

// Gives each forwarder its own pointer, looked up at its first call and kept, null included. The
// type comes from the header's declaration and the symbol from the same name, so the two cannot
// drift apart.
#define TOLVANE_JSC_FUNCTION(name) static auto *const function = real<decltype(::name)>(#name)

extern "C" {

// Without the library no context is made (the highlighter reports that), so
// the other calls are only reached with it loaded.
JSGlobalContextRef JSGlobalContextCreate(JSClassRef globalObjectClass)
{
    // build calls this before any other function here, so its null ends the set-up at once.
    TOLVANE_JSC_FUNCTION(JSGlobalContextCreate);
    return function ? function(globalObjectClass) : nullptr;
}

void JSGlobalContextRelease(JSGlobalContextRef ctx)
{
    TOLVANE_JSC_FUNCTION(JSGlobalContextRelease);
    if (function)
        function(ctx);
}

JSValueRef JSEvaluateScript(JSContextRef ctx, JSStringRef script, JSObjectRef thisObject, JSStringRef sourceURL, int startingLineNumber, JSValueRef *exception)
{
    TOLVANE_JSC_FUNCTION(JSEvaluateScript);
    // Null is also what the library returns when a script throws, so callers need one test for
    // both cases.
    return function ? function(ctx, script, thisObject, sourceURL, startingLineNumber, exception) : nullptr;
}

JSValueRef JSObjectCallAsFunction(JSContextRef ctx, JSObjectRef object, JSObjectRef thisObject, size_t argumentCount, const JSValueRef arguments[], JSValueRef *exception)
{
    TOLVANE_JSC_FUNCTION(JSObjectCallAsFunction);
    return function ? function(ctx, object, thisObject, argumentCount, arguments, exception) : nullptr;
}

JSValueRef JSObjectGetProperty(JSContextRef ctx, JSObjectRef object, JSStringRef propertyName, JSValueRef *exception)
{
    TOLVANE_JSC_FUNCTION(JSObjectGetProperty);
    return function ? function(ctx, object, propertyName, exception) : nullptr;
}

JSValueRef JSObjectGetPropertyAtIndex(JSContextRef ctx, JSObjectRef object, unsigned propertyIndex, JSValueRef *exception)
{
    TOLVANE_JSC_FUNCTION(JSObjectGetPropertyAtIndex);
    return function ? function(ctx, object, propertyIndex, exception) : nullptr;
}

bool JSObjectIsFunction(JSContextRef ctx, JSObjectRef object)
{
    TOLVANE_JSC_FUNCTION(JSObjectIsFunction);
    // False is the refusing answer: build then throws instead of calling something that is not a
    // function.
    return function && function(ctx, object);
}

JSStringRef JSStringCreateWithCharacters(const JSChar *chars, size_t numChars)
{
    TOLVANE_JSC_FUNCTION(JSStringCreateWithCharacters);
    return function ? function(chars, numChars) : nullptr;
}

JSStringRef JSStringCreateWithUTF8CString(const char *string)
{
    TOLVANE_JSC_FUNCTION(JSStringCreateWithUTF8CString);
    return function ? function(string) : nullptr;
}

void JSStringRelease(JSStringRef string)
{
    TOLVANE_JSC_FUNCTION(JSStringRelease);
    if (function)
        function(string);
}

bool JSValueIsArray(JSContextRef ctx, JSValueRef value)
{
    TOLVANE_JSC_FUNCTION(JSValueIsArray);
    // Without the function call sees "not an array" and throws.
    return function && function(ctx, value);
}

bool JSValueIsNumber(JSContextRef ctx, JSValueRef value)
{
    TOLVANE_JSC_FUNCTION(JSValueIsNumber);
    // False makes toUInt32 return nothing before it converts the value.
    return function && function(ctx, value);
}

bool JSValueIsObject(JSContextRef ctx, JSValueRef value)
{
    TOLVANE_JSC_FUNCTION(JSValueIsObject);
    return function && function(ctx, value);
}

JSValueRef JSValueMakeNumber(JSContextRef ctx, double number)
{
    TOLVANE_JSC_FUNCTION(JSValueMakeNumber);
    return function ? function(ctx, number) : nullptr;
}

JSValueRef JSValueMakeString(JSContextRef ctx, JSStringRef string)
{
    TOLVANE_JSC_FUNCTION(JSValueMakeString);
    return function ? function(ctx, string) : nullptr;
}

void JSValueProtect(JSContextRef ctx, JSValueRef value)
{
    TOLVANE_JSC_FUNCTION(JSValueProtect);
    // Protections are counted by the library, so each one needs its own JSValueUnprotect.
    if (function)
        function(ctx, value);
}

void JSValueUnprotect(JSContextRef ctx, JSValueRef value)
{
    TOLVANE_JSC_FUNCTION(JSValueUnprotect);
    if (function)
        function(ctx, value);
}

double JSValueToNumber(JSContextRef ctx, JSValueRef value, JSValueRef *exception)
{
    TOLVANE_JSC_FUNCTION(JSValueToNumber);
    // The fallback is an ordinary number, not a sign of failure; toUInt32 therefore asks
    // JSValueIsNumber first.
    return function ? function(ctx, value, exception) : 0;
}

JSObjectRef JSValueToObject(JSContextRef ctx, JSValueRef value, JSValueRef *exception)
{
    TOLVANE_JSC_FUNCTION(JSValueToObject);
    // The library also returns null when the conversion throws; build tests for it before using
    // the wrapper function.
    return function ? function(ctx, value, exception) : nullptr;
}

} // extern "C"
