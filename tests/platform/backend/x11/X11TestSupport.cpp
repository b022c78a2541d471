#include "X11TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

extern char** environ;

namespace X11Test
{
PixoriaLib::Backend::CX11Backend* Backend()
{
    PixoriaLib::Backend::SelectDisplayBackend("x11");
    return PixoriaLib::Backend::CX11Backend::Get();
}

CServer& CServer::Get()
{
    static CServer* server = new CServer();
    return *server;
}

CServer::CServer()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if(connection == nullptr || xcb_connection_has_error(connection) != 0)
    {
        if(connection != nullptr)
        {
            xcb_disconnect(connection);
        }
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for(int i = 0; i < screenNumber && screens.rem > 0; ++i)
    {
        xcb_screen_next(&screens);
    }
    m_root = screens.data->root;
    m_connection = connection;
}

bool CServer::ReadPixels(std::uint32_t window, int x, int y, int width, int height, std::vector<std::uint32_t>& pixels)
{
    pixels.clear();
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                                          static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                                          static_cast<std::uint16_t>(height), 0xFFFFFFFFu),
                            &error);
    std::free(error);
    if(reply == nullptr)
    {
        return false;
    }
    const int length = xcb_get_image_data_length(reply);
    const bool complete = length == width * height * 4;
    if(complete)
    {
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        std::memcpy(pixels.data(), xcb_get_image_data(reply), pixels.size() * 4);
        for(std::uint32_t& pixel : pixels)
        {
            pixel &= 0xFFFFFF;
        }
    }
    std::free(reply);
    return complete;
}

bool CServer::Geometry(std::uint32_t window, RECT& screenRect)
{
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr);
    const bool known = geometry != nullptr && origin != nullptr;
    if(known)
    {
        screenRect =
            RECT{origin->dst_x, origin->dst_y, origin->dst_x + geometry->width, origin->dst_y + geometry->height};
    }
    std::free(geometry);
    std::free(origin);
    return known;
}

bool CServer::IsViewable(std::uint32_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
    const bool viewable = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

bool CServer::IsOverrideRedirect(std::uint32_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
    const bool overrideRedirect = reply != nullptr && reply->override_redirect != 0;
    std::free(reply);
    return overrideRedirect;
}

std::uint32_t CServer::FocusWindow()
{
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    const std::uint32_t focus = reply != nullptr ? reply->focus : 0;
    std::free(reply);
    return focus;
}

void CServer::SetFocus(std::uint32_t window)
{
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    Sync();
}

std::uint32_t CServer::Atom(const std::string& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    const std::uint32_t atom = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return atom;
}

std::vector<std::uint8_t> CServer::ReadProperty(std::uint32_t window, const std::string& name, std::string* typeName)
{
    std::vector<std::uint8_t> value;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 24),
        nullptr);
    if(reply == nullptr)
    {
        return value;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply));
    value.assign(bytes, bytes + xcb_get_property_value_length(reply));
    if(typeName != nullptr)
    {
        typeName->clear();
        if(reply->type != XCB_NONE)
        {
            xcb_get_atom_name_reply_t* atomName =
                xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, reply->type), nullptr);
            if(atomName != nullptr)
            {
                typeName->assign(xcb_get_atom_name_name(atomName),
                                 static_cast<size_t>(xcb_get_atom_name_name_length(atomName)));
                std::free(atomName);
            }
        }
    }
    std::free(reply);
    return value;
}

void CServer::SendRootMessage(std::uint32_t window, const std::string& type, const std::vector<std::uint32_t>& data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(type);
    for(size_t i = 0; i < data.size() && i < 5; ++i)
    {
        message.data.data32[i] = data[i];
    }
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    Sync();
}

void CServer::SetProperty32(std::uint32_t window, const std::string& name, const std::string& type,
                            const std::vector<std::uint32_t>& values)
{
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, Atom(name), Atom(type), 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
    Sync();
}

void CServer::SetRootCardinals(const std::string& name, const std::vector<std::uint32_t>& values)
{
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, Atom(name), XCB_ATOM_CARDINAL, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
    Sync();
}

void CServer::SendDeleteWindow(std::uint32_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    Sync();
}

void CServer::WatchRootMessages()
{
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
    Sync();
}

bool CServer::WaitForRootMessage(const std::string& type, std::uint32_t window, std::vector<std::uint32_t>& data,
                                 int timeoutMs)
{
    const std::uint32_t wanted = Atom(type);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for(;;)
    {
        while(xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        {
            if((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE)
            {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                m_rootMessages.push_back(
                    SRootMessage{message->type, message->window,
                                 std::vector<std::uint32_t>(message->data.data32, message->data.data32 + 5)});
            }
            std::free(event);
        }
        for(auto it = m_rootMessages.begin(); it != m_rootMessages.end(); ++it)
        {
            if(it->type == wanted && it->window == window)
            {
                data = it->data;
                m_rootMessages.erase(it);
                return true;
            }
        }
        if(std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        usleep(2000);
    }
}

namespace
{
// Waits for an event the predicate wants (it frees none); the others are dropped.
xcb_generic_event_t* WaitForEvent(xcb_connection_t* connection, const std::function<bool(xcb_generic_event_t*)>& wanted,
                                  int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for(;;)
    {
        while(xcb_generic_event_t* event = xcb_poll_for_event(connection))
        {
            if(wanted(event))
            {
                return event;
            }
            std::free(event);
        }
        if(std::chrono::steady_clock::now() > deadline)
        {
            return nullptr;
        }
        usleep(2000);
    }
}
} // namespace

bool CServer::DropUriList(std::uint32_t target, int x, int y, const std::string& uriList, bool& accepted, bool& taken)
{
    accepted = false;
    taken = false;
    const std::uint32_t source = xcb_generate_id(m_connection);
    const std::uint32_t values[] = {1};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, source, m_root, -20, -20, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, values);
    const std::uint32_t selection = Atom("XdndSelection");
    const std::uint32_t uriType = Atom("text/uri-list");
    xcb_set_selection_owner(m_connection, source, selection, XCB_CURRENT_TIME);
    auto send = [&](const char* type, std::uint32_t d1, std::uint32_t d2, std::uint32_t d3, std::uint32_t d4) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = target;
        message.type = Atom(type);
        message.data.data32[0] = source;
        message.data.data32[1] = d1;
        message.data.data32[2] = d2;
        message.data.data32[3] = d3;
        message.data.data32[4] = d4;
        xcb_send_event(m_connection, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        Sync();
    };
    auto clientMessage = [&](const char* type) {
        const std::uint32_t atom = Atom(type);
        return [atom](xcb_generic_event_t* event) {
            return (event->response_type & 0x7F) == XCB_CLIENT_MESSAGE &&
                   reinterpret_cast<xcb_client_message_event_t*>(event)->type == atom;
        };
    };
    send("XdndEnter", 5u << 24, uriType, 0, 0);
    send("XdndPosition", 0, (static_cast<std::uint32_t>(x) << 16) | static_cast<std::uint32_t>(y & 0xFFFF),
         XCB_CURRENT_TIME, Atom("XdndActionCopy"));
    bool answered = false;
    if(xcb_generic_event_t* status = WaitForEvent(m_connection, clientMessage("XdndStatus"), 5000))
    {
        accepted = (reinterpret_cast<xcb_client_message_event_t*>(status)->data.data32[1] & 1) != 0;
        std::free(status);
        answered = true;
    }
    if(answered && accepted)
    {
        send("XdndDrop", 0, XCB_CURRENT_TIME, 0, 0);
        // The window asks for the list, then says whether it took the drop.
        const std::uint32_t finishedType = Atom("XdndFinished");
        answered = false;
        while(xcb_generic_event_t* event = WaitForEvent(
                  m_connection,
                  [&](xcb_generic_event_t* candidate) {
                      const std::uint8_t kind = candidate->response_type & 0x7F;
                      return kind == XCB_SELECTION_REQUEST ||
                             (kind == XCB_CLIENT_MESSAGE &&
                              reinterpret_cast<xcb_client_message_event_t*>(candidate)->type == finishedType);
                  },
                  5000))
        {
            if((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE)
            {
                taken = (reinterpret_cast<xcb_client_message_event_t*>(event)->data.data32[1] & 1) != 0;
                std::free(event);
                answered = true;
                break;
            }
            const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
            xcb_selection_notify_event_t reply{};
            reply.response_type = XCB_SELECTION_NOTIFY;
            reply.time = request->time;
            reply.requestor = request->requestor;
            reply.selection = request->selection;
            reply.target = request->target;
            reply.property = XCB_NONE;
            if(request->target == uriType)
            {
                xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request->requestor, request->property, uriType,
                                    8, static_cast<std::uint32_t>(uriList.size()), uriList.data());
                reply.property = request->property;
            }
            xcb_send_event(m_connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&reply));
            std::free(event);
            Sync();
        }
    }
    else if(answered)
    {
        send("XdndLeave", 0, 0, 0, 0);
    }
    xcb_destroy_window(m_connection, source);
    Sync();
    return answered;
}

bool CServer::CursorImage(SCursorImage& image)
{
    static const bool initialised = [this]() {
        std::free(xcb_xfixes_query_version_reply(m_connection, xcb_xfixes_query_version(m_connection, 4, 0), nullptr));
        return true;
    }();
    (void)initialised;
    xcb_xfixes_get_cursor_image_reply_t* reply =
        xcb_xfixes_get_cursor_image_reply(m_connection, xcb_xfixes_get_cursor_image(m_connection), nullptr);
    if(reply == nullptr)
    {
        return false;
    }
    image.width = reply->width;
    image.height = reply->height;
    image.hotX = reply->xhot;
    image.hotY = reply->yhot;
    image.serial = reply->cursor_serial;
    const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(reply);
    image.pixels.assign(pixels, pixels + xcb_xfixes_get_cursor_image_cursor_image_length(reply));
    std::free(reply);
    return true;
}

void CServer::MovePointer(int x, int y)
{
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 0);
    Sync();
}

bool CServer::PointerGrabbedElsewhere()
{
    xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
        m_connection,
        xcb_grab_pointer(m_connection, 0, m_root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    const bool grabbedElsewhere = reply != nullptr && reply->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
    if(reply != nullptr && reply->status == XCB_GRAB_STATUS_SUCCESS)
    {
        xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
        Sync();
    }
    free(reply);
    return grabbedElsewhere;
}

void CServer::Button(int button, bool press)
{
    xcb_test_fake_input(m_connection, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, static_cast<std::uint8_t>(button),
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    Sync();
}

std::uint32_t CServer::KeyCodeOf(std::uint32_t keySym)
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr);
    if(reply == nullptr)
    {
        return 0;
    }
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
    const int perKey = reply->keysyms_per_keycode;
    std::uint32_t found = 0;
    for(int key = 0; key < count && found == 0; ++key)
    {
        // The first two levels: the key's own symbol and its shifted one.
        for(int level = 0; level < perKey && level < 2; ++level)
        {
            if(symbols[key * perKey + level] == keySym)
            {
                found = static_cast<std::uint32_t>(setup->min_keycode + key);
                break;
            }
        }
    }
    std::free(reply);
    return found;
}

bool CServer::Key(std::uint32_t keySym, bool press)
{
    const std::uint32_t code = KeyCodeOf(keySym);
    if(code == 0)
    {
        return false;
    }
    xcb_test_fake_input(m_connection, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, static_cast<std::uint8_t>(code),
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    Sync();
    return true;
}

void CServer::Sync()
{
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

namespace
{
std::vector<char*> Arguments(const std::vector<std::string>& arguments)
{
    std::vector<char*> result;
    for(const std::string& argument : arguments)
    {
        result.push_back(const_cast<char*>(argument.c_str()));
    }
    result.push_back(nullptr);
    return result;
}

// Starts the program with pipes to its standard input and from its standard output.
int Spawn(const std::vector<std::string>& arguments, int& input, int& output)
{
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    if(pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
    {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    std::vector<char*> argv = Arguments(arguments);
    pid_t pid = -1;
    if(posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if(pid < 0)
    {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        return -1;
    }
    input = toChild[1];
    output = fromChild[0];
    return pid;
}

int WaitForExit(int pid)
{
    int status = 0;
    if(waitpid(pid, &status, 0) != pid)
    {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
} // namespace

int RunProgram(const std::vector<std::string>& arguments, std::string& output, const std::string& stdinText)
{
    output.clear();
    int input = -1;
    int from = -1;
    const int pid = Spawn(arguments, input, from);
    if(pid < 0)
    {
        return -1;
    }
    signal(SIGPIPE, SIG_IGN);
    if(!stdinText.empty())
    {
        [[maybe_unused]] const ssize_t written = ::write(input, stdinText.data(), stdinText.size());
    }
    ::close(input);
    char buffer[4096];
    for(;;)
    {
        const ssize_t count = ::read(from, buffer, sizeof(buffer));
        if(count <= 0)
        {
            break;
        }
        output.append(buffer, static_cast<size_t>(count));
    }
    ::close(from);
    return WaitForExit(pid);
}

CBackgroundProgram::CBackgroundProgram(const std::vector<std::string>& arguments)
{
    signal(SIGPIPE, SIG_IGN);
    m_pid = Spawn(arguments, m_input, m_output);
}

CBackgroundProgram::~CBackgroundProgram()
{
    if(m_pid > 0)
    {
        Finish();
    }
}

bool CBackgroundProgram::WaitForLine(const std::string& line, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for(;;)
    {
        size_t end = 0;
        while((end = m_buffer.find('\n')) != std::string::npos)
        {
            const std::string received = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            if(received == line)
            {
                return true;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if(left.count() <= 0 || m_output < 0)
        {
            return false;
        }
        pollfd descriptor{m_output, POLLIN, 0};
        if(::poll(&descriptor, 1, static_cast<int>(left.count())) <= 0)
        {
            return false;
        }
        char buffer[1024];
        const ssize_t count = ::read(m_output, buffer, sizeof(buffer));
        if(count <= 0)
        {
            return false;
        }
        m_buffer.append(buffer, static_cast<size_t>(count));
    }
}

int CBackgroundProgram::Finish(bool terminate)
{
    if(m_pid <= 0)
    {
        return -1;
    }
    if(m_input >= 0)
    {
        ::close(m_input);
        m_input = -1;
    }
    if(terminate)
    {
        kill(m_pid, SIGTERM);
    }
    // A program that does not end when its input closes is stopped after a while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    pid_t done = 0;
    while((done = waitpid(m_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    {
        usleep(10000);
    }
    if(done == 0)
    {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, &status, 0);
    }
    if(m_output >= 0)
    {
        ::close(m_output);
        m_output = -1;
    }
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
} // namespace X11Test
