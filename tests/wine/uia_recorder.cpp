// A recording stand-in for Windows' UIAutomationCore.dll: the calls a program makes to raise
// UI Automation events, written one a line to the file that IFDEMO_UIA_LOG names (UTF-8,
// fields apart by tabs), so that a test sees what a screen reader would be sent. It says a
// client is listening, and hands nothing back:
//   provider  <object id>                    UiaReturnRawElementProvider (the window asked)
//   event     <event id>  <element's name>   UiaRaiseAutomationEvent (20005: the focus)
//             <its parent's name>  <its parent's full description>  <the parent's children's names>
//             (what a screen reader reads of a window that the focus enters: its title, its
//             description, what it holds; the names apart by " | ")
//   property  <property id>  <element's name>  <new value>
//   structure <change type>  <element's name>
//   notification  <kind>  <processing>  <text>  <activity id>  <element's name>
// Installed in the Wine prefix's system32 and chosen with WINEDLLOVERRIDES=uiautomationcore=n
// (a program loads it from the system folder only); it needs nothing but Windows' own DLLs.

#include <windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

namespace {

constexpr PROPERTYID NameProperty = 30005;
constexpr PROPERTYID FullDescriptionProperty = 30159;

void append(const wchar_t *text, int length, wchar_t *line, int &used, int size)
{
    for (int i = 0; i < length && used < size - 1; ++i) {
        const wchar_t c = text[i];
        if (c == L'\t' || c == L'\n' || c == L'\r' || c == L'\\') { // one record a line
            if (used >= size - 2)
                break;
            line[used++] = L'\\';
            line[used++] = c == L'\t' ? L't' : c == L'\n' ? L'n' : c == L'\r' ? L'r' : L'\\';
        } else {
            line[used++] = c;
        }
    }
}

struct Line
{
    wchar_t text[4096];
    int used = 0;

    Line &operator<<(const wchar_t *field)
    {
        if (used)
            text[used++] = L'\t';
        append(field ? field : L"", field ? lstrlenW(field) : 0, text, used, 4096);
        return *this;
    }
    Line &operator<<(BSTR field) { return field ? *this << static_cast<const wchar_t *>(field) : *this << L""; }
    Line &operator<<(long long number)
    {
        wchar_t digits[32];
        wsprintfW(digits, L"%I64d", number);
        return *this << static_cast<const wchar_t *>(digits);
    }
};

void write(Line &line)
{
    wchar_t path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"IFDEMO_UIA_LOG", path, MAX_PATH))
        return;
    line.text[line.used++] = L'\n';
    char bytes[4096 * 3];
    const int n = WideCharToMultiByte(CP_UTF8, 0, line.text, line.used, bytes, sizeof bytes, nullptr, nullptr);
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written;
    WriteFile(file, bytes, DWORD(n), &written, nullptr);
    CloseHandle(file);
}

// A text property of the element (empty where it has none), as a screen reader asks for it.
std::wstring textOf(IUnknown *element, PROPERTYID property)
{
    IRawElementProviderSimple *simple = nullptr;
    if (element)
        element->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void **>(&simple));
    VARIANT value;
    VariantInit(&value);
    std::wstring text;
    if (simple && SUCCEEDED(simple->GetPropertyValue(property, &value)) && value.vt == VT_BSTR && value.bstrVal)
        text = value.bstrVal;
    VariantClear(&value);
    if (simple)
        simple->Release();
    return text;
}

// The element's name.
Line &operator<<(Line &line, IRawElementProviderSimple *element)
{
    return line << textOf(element, NameProperty).c_str();
}

// Where the element is a fragment: the one in that direction from it (held), or none.
IRawElementProviderFragment *navigate(IUnknown *element, NavigateDirection direction)
{
    IRawElementProviderFragment *fragment = nullptr, *found = nullptr;
    if (element && SUCCEEDED(element->QueryInterface(IID_IRawElementProviderFragment,
                                                     reinterpret_cast<void **>(&fragment)))) {
        if (FAILED(fragment->Navigate(direction, &found)))
            found = nullptr;
        fragment->Release();
    }
    return found;
}

// The element's parent: its name, its full description and its children's names.
void parentOf(Line &line, IRawElementProviderSimple *element)
{
    IRawElementProviderFragment *parent = navigate(element, NavigateDirection_Parent);
    std::wstring names;
    for (IRawElementProviderFragment *child = navigate(parent, NavigateDirection_FirstChild); child;) {
        names += (names.empty() ? L"" : L" | ") + textOf(child, NameProperty);
        IRawElementProviderFragment *next = navigate(child, NavigateDirection_NextSibling);
        child->Release();
        child = next;
    }
    line << textOf(parent, NameProperty).c_str() << textOf(parent, FullDescriptionProperty).c_str() << names.c_str();
    if (parent)
        parent->Release();
}

Line &operator<<(Line &line, const VARIANT &value)
{
    switch (value.vt) {
    case VT_BSTR:
        return line << value.bstrVal;
    case VT_I4:
        return line << static_cast<long long>(value.lVal);
    case VT_BOOL:
        return line << (value.boolVal ? L"true" : L"false");
    case VT_EMPTY:
        return line << L"";
    default:
        return line << L"(another type)";
    }
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM objectId, IRawElementProviderSimple *)
{
    Line line;
    line << L"provider" << static_cast<long long>(LONG(objectId));
    write(line);
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = nullptr;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *element, EVENTID id)
{
    Line line;
    line << L"event" << static_cast<long long>(id) << element;
    parentOf(line, element);
    write(line);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *element,
                                                                            PROPERTYID id, VARIANT, VARIANT value)
{
    Line line;
    line << L"property" << static_cast<long long>(id) << element << value;
    write(line);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseStructureChangedEvent(IRawElementProviderSimple *element, int type,
                                                                   int *, int)
{
    Line line;
    line << L"structure" << static_cast<long long>(type) << element;
    write(line);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *element, int kind,
                                                               int processing, BSTR text, BSTR activity)
{
    Line line;
    line << L"notification" << static_cast<long long>(kind) << static_cast<long long>(processing) << text << activity
         << element;
    write(line);
    return S_OK;
}

} // extern "C"
