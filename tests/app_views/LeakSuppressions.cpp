// The software scene graph keeps the textures of the images it drew in a cycle of Qt's own
// shared pointers that outlives the window, and fontconfig keeps a cache for the process;
// LeakSanitizer reports both when a window test ends. Only allocations made inside those
// libraries are matched: one made by our code has a frame of ours.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Gui.so\n"
           "leak:libQt6Quick.so\n"
           "leak:libQt6Core.so\n"
           "leak:libfontconfig.so\n";
}
