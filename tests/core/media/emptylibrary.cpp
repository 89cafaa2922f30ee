// A shared object that defines none of the functions a test expects of it.
extern "C" int tolvaneEmptyLibrary()
{
    return 0;
}
