/* Prints the status of the working copy at argv[1] in the shape of git's
 * porcelain v1 output with its branch line. Reads the repository with libgit2
 * only: no hooks, filters, file-system monitors or other commands named by the
 * repository are run, nothing is written, and no parent folder is searched. */
#include <git2.h>

#include <stdio.h>
#include <string.h>
#include <sys/resource.h>


/* Reports libgit2's last error, which may be absent, and returns 1 so that main can use the call
   as its exit status. */
static int fail(const char *what)
{
    const git_error *error = git_error_last();
    fprintf(stderr, "%s: %s\n", what, error && error->message ? error->message : "unknown error");
    return 1;
}

/* A path as git quotes it: in double quotes with C escapes when it holds
 * control characters, quotes, backslashes or bytes above 0x7e. */
static void printPath(const char *path)
{
    int quote = 0;
    /* Read as unsigned char, since with a signed char the bytes from 0x80 up would compare as
       negative. One special byte is enough to quote the whole path. */
    for (const unsigned char *p = (const unsigned char *)path; *p; ++p)
        if (*p < 0x20 || *p > 0x7e || *p == '"' || *p == '\\')
            quote = 1;
    if (!quote) {
        fputs(path, stdout);
        return;
    }
    putchar('"');
    for (const unsigned char *p = (const unsigned char *)path; *p; ++p) {
        switch (*p) {
        case '"': fputs("\\\"", stdout); break;
        case '\\': fputs("\\\\", stdout); break;
        /* Escaping line breaks keeps each path on a single line, which matters to a reader that
           counts lines as changes. */
        case '\n': fputs("\\n", stdout); break;
        case '\t': fputs("\\t", stdout); break;
        default:
            /* Three octal digits per byte: "é" in UTF-8 is C3 A9 and comes out as \303\251. */
            if (*p < 0x20 || *p > 0x7e)
                printf("\\%03o", *p);
            else
                putchar(*p);
        }
    }
    putchar('"');
}

/* The first column of a status line, for HEAD against the index. Several bits can be set but one
   letter is printed, so the order of the tests decides. */
static char indexLetter(unsigned int s)
{
    if (s & GIT_STATUS_INDEX_NEW) return 'A';
    if (s & GIT_STATUS_INDEX_MODIFIED) return 'M';
    if (s & GIT_STATUS_INDEX_DELETED) return 'D';
    if (s & GIT_STATUS_INDEX_RENAMED) return 'R';
    if (s & GIT_STATUS_INDEX_TYPECHANGE) return 'T';
    return ' ';
}

static char workdirLetter(unsigned int s)
{
    if (s & GIT_STATUS_WT_MODIFIED) return 'M';
    if (s & GIT_STATUS_WT_DELETED) return 'D';
    if (s & GIT_STATUS_WT_RENAMED) return 'R';
    if (s & GIT_STATUS_WT_TYPECHANGE) return 'T';
    return ' ';
}

/* Prints the "## " line. The unborn case must come first, as git_repository_head fails while the
   branch has no commit. */
static void printBranch(git_repository *repo)
{
    if (git_repository_head_unborn(repo) == 1) {
        git_reference *head = NULL;
        const char *target = NULL;
        if (git_reference_lookup(&head, repo, "HEAD") == 0)
            target = git_reference_symbolic_target(head);
        /* Skips the 11 characters of "refs/heads/". target points into head, so head is freed only
           after the printing. */
        if (target && strncmp(target, "refs/heads/", 11) == 0)
            target += 11;
        printf("## No commits yet on %s\n", target ? target : "master");
        git_reference_free(head);
        return;
    }
    if (git_repository_head_detached(repo) == 1) {
        puts("## HEAD (no branch)");
        return;
    }
    git_reference *head = NULL;
    if (git_repository_head(&head, repo) != 0) {
        puts("## HEAD (no branch)");
        return;
    }
    printf("## %s", git_reference_shorthand(head));
    git_reference *upstream = NULL;
    /* Fails when the branch has no upstream; the line then ends after the branch name. Otherwise
       it reads like "## main...origin/main". */
    if (git_branch_upstream(&upstream, head) == 0) {
        printf("...%s", git_reference_shorthand(upstream));
        git_reference_free(upstream);
    }
    putchar('\n');
    git_reference_free(head);
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fputs("usage: tolvane-git-status FOLDER\n", stderr);
        return 2;
    }
    /* A hostile repository must not exhaust memory: 1 GiB of address space. */
    const struct rlimit limit = { 1UL << 30, 1UL << 30 };
    /* Set before libgit2 starts, so that all of its allocations and mappings fall under the limit. */
    if (setrlimit(RLIMIT_AS, &limit) != 0) {
        perror("setrlimit");
        return 1;
    }
    git_libgit2_init();
    /* Pack files are read through mapped windows, which use up address space. 256 << 20 is 256
       MiB, which leaves the rest of the 1 GiB for other work. */
    git_libgit2_opts(GIT_OPT_SET_MWINDOW_MAPPED_LIMIT, (size_t)256 << 20);
    git_libgit2_opts(GIT_OPT_SET_MWINDOW_FILE_LIMIT, (size_t)64);

    git_repository *repo = NULL;
    if (git_repository_open_ext(&repo, argv[1], GIT_REPOSITORY_OPEN_NO_SEARCH, NULL) != 0)
        return fail("not a working copy");
    if (git_repository_is_bare(repo)) {
        fputs("not a working copy: bare repository\n", stderr);
        return 1;
    }

    git_status_options options = GIT_STATUS_OPTIONS_INIT;
    options.show = GIT_STATUS_SHOW_INDEX_AND_WORKDIR;
    /* Without the flag for recursing, an untracked folder is one entry however much it holds.
       Renames are looked for only between HEAD and the index. */
    options.flags = GIT_STATUS_OPT_INCLUDE_UNTRACKED | GIT_STATUS_OPT_EXCLUDE_SUBMODULES | GIT_STATUS_OPT_RENAMES_HEAD_TO_INDEX;
    git_status_list *list = NULL;
    /* Done before the branch line is printed, so a failure leaves standard output empty. */
    if (git_status_list_new(&list, repo, &options) != 0)
        return fail("status");

    printBranch(repo);
    const size_t count = git_status_list_entrycount(list);
    for (size_t i = 0; i < count; ++i) {
        const git_status_entry *entry = git_status_byindex(list, i);
        if (!entry || entry->status == GIT_STATUS_CURRENT || (entry->status & GIT_STATUS_IGNORED))
            continue;
        /* Either side may be null: a change that is only in the working folder has no
           head_to_index. */
        const git_diff_delta *delta = entry->head_to_index ? entry->head_to_index : entry->index_to_workdir;
        if (!delta)
            continue;
        if (entry->status & GIT_STATUS_WT_NEW && !entry->head_to_index) {
            fputs("?? ", stdout);
            /* No staged change exists for this path, so it is simply untracked. */
            printPath(delta->new_file.path);
        } else if ((entry->status & GIT_STATUS_INDEX_DELETED) && (entry->status & GIT_STATUS_WT_NEW)) {
            /* Removed from the index but still on disk: git gives two lines. */
            fputs("D  ", stdout);
            printPath(entry->head_to_index->old_file.path);
            fputs("\n?? ", stdout);
            printPath(entry->index_to_workdir ? entry->index_to_workdir->new_file.path : entry->head_to_index->old_file.path);
        } else {
            printf("%c%c ", indexLetter(entry->status), workdirLetter(entry->status));
            /* A staged rename names both paths, the old one first: "R  a.txt -> b.txt". */
            if ((entry->status & GIT_STATUS_INDEX_RENAMED) && entry->head_to_index) {
                printPath(entry->head_to_index->old_file.path);
                fputs(" -> ", stdout);
                printPath(entry->head_to_index->new_file.path);
            } else {
                printPath(delta->new_file.path ? delta->new_file.path : delta->old_file.path);
            }
        }
        putchar('\n');
    }
    git_status_list_free(list);
    git_repository_free(repo);
    git_libgit2_shutdown();
    /* Output is buffered, so a failed write may show only here. The nonzero status keeps a cut-off
       listing from being taken as complete. */
    return fflush(stdout) == 0 ? 0 : 1;
}
