#!/usr/bin/env bash
# Removes each guard of the working files, the folders, the texts database,
# the single instance and the start in turn, rebuilds the tests that should notice,
# runs them, and puts the source back. A guard whose removal no test
# notices is reported FAIL, and the script then ends with status 1.
#
#   scripts/planted-guards.sh [BUILD_DIR] [GUARD_REGEX]
#
# BUILD_DIR defaults to build-dev (configured already); GUARD_REGEX runs
# only the rows whose guard name matches. Takes minutes: not a ctest test.
set -u

cd "$(dirname "$0")/.." || exit 2
build=${1:-build-dev}
only=${2:-}
if [[ ! -f $build/CMakeCache.txt ]]; then
    echo "no configured build in $build (cmake --preset dev first)" >&2
    exit 2
fi

names=() files=() olds=() news=() tests=()
# row GUARD FILE TEXT REPLACEMENT TESTS: TEXT must occur once in FILE.
row() { names+=("$1"); files+=("$2"); olds+=("$3"); news+=("$4"); tests+=("$5"); }

wf=src/texts/workingfiles.cpp
si=src/app/singleinstance.cpp
db=src/texts/textsdatabase.cpp
fo=src/texts/folders.cpp

row "ordinary file: read and append" $wf \
    'if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {' \
    'if (::fstat(fd, &st) != 0) {' \
    "tst_workingfiles tst_plantedfiles"
row "ordinary file: replaced whole" $wf \
    'if (replaces && !S_ISREG(existing.st_mode))' \
    'if (false)' \
    "tst_workingfiles tst_plantedfiles"
row "a failed open names what is there" $wf \
    'if ((err == EISDIR || err == ENXIO) && ::lstat(at.constData(), &there) == 0)' \
    'if (false)' \
    "tst_workingfiles tst_plantedfiles"
row "named pipes do not block the open" $wf \
    'fd = ::open(at.constData(), (flags & ~O_CREAT) | O_NONBLOCK | O_CLOEXEC);' \
    'fd = ::open(at.constData(), (flags & ~O_CREAT) | O_CLOEXEC);' \
    "tst_workingfiles"
row "what is no file at a name is named at once" $wf \
    'if (!S_ISREG(st.st_mode))' \
    'if (false)' \
    "tst_workingfiles tst_badfiles"
row "a link to nothing is refused" $wf \
    'if (errno == ENOENT && hops == 0)' \
    'if (errno == ENOENT)' \
    "tst_plantedfiles"
row "another user's link in a shared folder" $wf \
    'if (!shared || st.st_uid == ::geteuid() || st.st_uid == dir.st_uid)' \
    'if (true)' \
    "tst_workingfiles"
row "staging names created afresh" $wf \
    'O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);' \
    'O_RDWR | O_CREAT | O_CLOEXEC, 0666);' \
    "tst_workingfiles"
row "the staging name still holds the file" $wf \
    'if (::lstat(encoded(m_path).constData(), &named) != 0 || !sameFile(mine, named)) {' \
    'if (false) {' \
    "tst_pdfprint"
row "a new name never replaces a file" $wf \
    'RENAME_NOREPLACE) != 0) {' \
    '0) != 0) {' \
    "tst_pdfprint tst_installed"
row "whole reads refused past the bound" $wf \
    'if (whole && data.size() > WholeFileLimit) {' \
    'if (false) {' \
    "tst_workingfiles"
row "whole reads stop at the bound" $wf \
    'limit = WholeFileLimit + 1;' \
    'limit = qint64(1) << 40;' \
    "tst_workingfiles"
row "a replaced file keeps its owner" $wf \
    'if (mine.st_uid == existing.st_uid && mine.st_gid == existing.st_gid)' \
    'if (true)' \
    "tst_workingfiles"
row "another user's file not taken over" $wf \
    'if (::fchown(m_fd, existing.st_uid, existing.st_gid) == 0 || existing.st_uid == mine.st_uid)' \
    'if (true)' \
    "tst_workingfiles"
row "new files go to the folder owner" $wf \
    'if (::stat(folder.constData(), &dir) == 0 && dir.st_uid != ::geteuid() &&' \
    'if (false &&' \
    "tst_workingfiles"
row "leftovers of live programs kept" $wf \
    'if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)' \
    'if (false)' \
    "tst_workingfiles"
row "leftovers still locked kept" $wf \
    'S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&' \
    'S_ISREG(st.st_mode) &&' \
    "tst_workingfiles"
row "folders reached through the open descriptor" $fo \
    'm_path = same ? byDescriptor : shown;' \
    'm_path = shown;' \
    "tst_folders"
row "Langue.dat read as UTF-8 when it is" src/state/donnee.cpp \
    'return utf8.hasError() ? Cp1252::decode(field) : text;' \
    'return Cp1252::decode(field);' \
    "tst_workingfiles"
row "the UTF-8 mark of Langue.dat skipped" src/state/donnee.cpp \
    'file.skip(QByteArrayLiteral("\xEF\xBB\xBF"));' \
    '' \
    "tst_workingfiles"
row "HOME kept as bytes" $fo \
    'QByteArray home = qgetenv("HOME");' \
    'QByteArray home = QString::fromUtf8(qgetenv("HOME")).toUtf8();' \
    "tst_folders tst_pdfprint"
row "XDG_DATA_HOME kept as bytes" $fo \
    'const QByteArray xdg = qgetenv("XDG_DATA_HOME");' \
    'const QByteArray xdg = QString::fromUtf8(qgetenv("XDG_DATA_HOME")).toUtf8();' \
    "tst_folders"
row "user-dirs.dirs read as bytes" $fo \
    'userDir(file.bytes(), home,' \
    'userDir(QString::fromUtf8(file.bytes()).toUtf8(), home,' \
    "tst_folders tst_pdfprint"
row "the PDF written through the open documents folder" src/printing/pdfplace.cpp \
    '.path = folder->filePath(name),' \
    '.path = QString::fromUtf8(folder->native()) + u'"'"'/'"'"' + name,' \
    "tst_pdfprint"
row "the database header" $db \
    'if (header.length() != magic.size() || header.readChars(magic.size()) != magic)' \
    'if (false)' \
    "tst_textsdatabase tst_badfiles"
row "Mots a table of stored rows" $db \
    'if (type != QLatin1String("table") || virtualTable || computed) {' \
    'if (false) {' \
    "tst_textsdatabase"
row "a text past its bound" $db \
    'if (tooBig || record.value(QStringLiteral("Texte")).toString().size() > TextLimit) {' \
    'if (tooBig) {' \
    "tst_textsdatabase"
row "no value read past its bound" $db \
    '::sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, int(ValueLimit));' \
    '' \
    "tst_textsdatabase"
row "a statement's work bounded" $db \
    'return self->m_work > WorkLimit ? 1 : 0;' \
    'return 0;' \
    "tst_textsdatabase"
row "the database read as a file nothing changes" $db \
    'return QStringLiteral("file:%1?immutable=1")' \
    'return QStringLiteral("file:%1?mode=ro")' \
    "tst_textsdatabase"
row "the lock an ordinary file" $si \
    'if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))' \
    'if (::fstat(fd.get(), &st) != 0)' \
    "tst_singleinstance"
row "the lock not a link" $si \
    '::open(name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));' \
    '::open(name, O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));' \
    "tst_singleinstance"
row "a shared or foreign lock replaced, not rewritten" $si \
    'if (writable && st.st_nlink == 1 && (st.st_uid == ::geteuid() || ::geteuid() == 0))' \
    'if (writable)' \
    "tst_singleinstance"
row "only this program's lock removed" $si \
    'if (fd.get() >= 0 && ::lstat(path.constData(), &now) == 0 && sameFile(now, st))' \
    'if (fd.get() >= 0)' \
    "tst_singleinstance"
row "the address's folder is the user's" $si \
    'return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&' \
    'return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&' \
    "tst_singleinstance"
row "the address's folder is private" $si \
    '(st.st_mode & 07777) == 0700;' \
    'true;' \
    "tst_singleinstance"
row "the address fits a socket's name" $si \
    'if (path.isEmpty() || size_t(path.size()) >= sizeof to->sun_path)' \
    'if (path.isEmpty())' \
    "tst_singleinstance"
row "the user's own unreadable lock called so" $si \
    'else if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid())' \
    'else if (false)' \
    "tst_singleinstance"
row "no advice to move a lock the user may not" $si \
    'return !(dir.st_mode & S_ISVTX) || st.st_uid == ::geteuid() || dir.st_uid == ::geteuid();' \
    'return true;' \
    "tst_singleinstance"
row "no advice to move a lock that has gone" $si \
    'if (kind.isEmpty())' \
    'if (false)' \
    "tst_singleinstance"
row "a taken address folder named" $si \
    'refused.isEmpty() ? askRunningProgram(path, tooLong) : Outcome::AddressFolderTaken;' \
    'askRunningProgram(path, tooLong);' \
    "tst_singleinstance"
row "the peer is this user" $si \
    'return cred.uid == ::geteuid();' \
    'return true;' \
    "tst_singleinstance"
row "only a socket removed at the address" $si \
    'if (::lstat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode))' \
    'if (::lstat(path.constData(), &st) == 0)' \
    "tst_singleinstance"
row "a visitor sending anything else dropped" $si \
    'if (n <= 0 || !request.startsWith(m_got)) {' \
    'if (n <= 0) {' \
    "tst_singleinstance"
row "a silent visitor dropped" $si \
    'QTimer::singleShot(visitorTimeoutMs, this, [this] { finish(); });' \
    '' \
    "tst_singleinstance"
row "so many visitors at once" $si \
    'if (waiting >= maxVisitors && !v->finished()) {' \
    'if (false) {' \
    "tst_singleinstance"
row "the answer awaited for a while only" $si \
    'if (left <= 0 || ::poll(&p, 1, left) <= 0)' \
    'if (::poll(&p, 1, -1) <= 0)' \
    "tst_singleinstance"

row "a start Qt cannot make ends with a message" src/app/main.cpp \
    'qInstallMessageHandler(Startup::startingMessage);' \
    '' \
    "tst_platform"
row "screen settings past their bounds left out" src/app/startup.cpp \
    'if (value.isEmpty() || usableScreenSetting(name, value))' \
    'if (true)' \
    "tst_platform"

# The file being planted, and its own bytes, put back whatever happens.
planted='' saved=''
restore() {
    if [[ -n $planted ]]; then
        # Rewritten rather than moved: a newer time, so the next build
        # compiles it again.
        cat "$saved" >"$planted"
        rm -f "$saved"
        planted=''
    fi
}
trap 'restore' EXIT
trap 'restore; exit 130' INT TERM

log=$(mktemp -d)
uncaught=0 touched=()
printf '%-50s | %-28s | %-40s | %s\n' guard file tests result
for i in "${!names[@]}"; do
    name=${names[$i]} file=${files[$i]} want=${tests[$i]}
    [[ -n $only && ! $name =~ $only ]] && continue
    saved=$(mktemp)
    cp "$file" "$saved"
    planted=$file
    result=PASS
    if ! python3 - "$file" "${olds[$i]}" "${news[$i]}" <<'EOF'; then
import sys
path, old, new = sys.argv[1:]
text = open(path, encoding="utf-8").read()
if text.count(old) != 1:
    sys.exit(f"{path}: {text.count(old)} matches of {old!r}")
open(path, "w", encoding="utf-8").write(text.replace(old, new))
EOF
        result="FAIL (edit does not match once)"
    else
        read -ra more <<<"$want"
        touched+=("${more[@]}")
        # shellcheck disable=SC2086
        if ! cmake --build "$build" -j2 --target $want >"$log/build-$i.txt" 2>&1; then
            result="FAIL (does not build: $log/build-$i.txt)"
        else
            regex="^($(echo "$want" | tr ' ' '|'))\$"
            if ctest --test-dir "$build" -R "$regex" --timeout 180 >"$log/test-$i.txt" 2>&1; then
                result="FAIL (no test noticed)"
            fi
        fi
    fi
    restore
    [[ $result != PASS ]] && uncaught=$((uncaught + 1))
    printf '%-50s | %-28s | %-40s | %s\n' "$name" "$file" "$want" "$result"
done

# The tests built from planted sources are built again from the real ones.
if ((${#touched[@]})); then
    # shellcheck disable=SC2046
    cmake --build "$build" -j2 --target $(printf '%s\n' "${touched[@]}" | sort -u) \
        >"$log/rebuild.txt" 2>&1 || echo "rebuilding the tests failed: $log/rebuild.txt" >&2
fi
echo "logs in $log"
if ((uncaught)); then
    echo "$uncaught guard(s) that no test notices"
    exit 1
fi
echo "every guard removed was noticed"
