// Checks GraphQL requests against Shopify's published Admin API schema of one version
// (the introspection result that the npm package @shopify/dev-mcp ships), with
// graphql-js: each document parses and validates, its variables coerce to the types
// its operation declares, and the answer it got has the shape its selection asks for.
//
//   node check.mjs --modules DIR [--version 2026-10] [--expect-failures] FILE...
//
// DIR is the node_modules folder that scripts/setup fills (build/node/node_modules).
// Each FILE holds a JSON list of {"query", "variables", "answer"?}; the answer, when
// given, is the whole body ({"data": ...}). With --expect-failures every request must
// fail, with a message that matches its "expect" (a regular expression).

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

function fail(message) {
  console.error(`check.mjs: ${message}`);
  process.exit(2);
}

const args = process.argv.slice(2);
let modules = null;
let version = '2026-10';
let expectFailures = false;
const files = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--modules') modules = args[++i];
  else if (args[i] === '--version') version = args[++i];
  else if (args[i] === '--expect-failures') expectFailures = true;
  else files.push(args[i]);
}
if (!modules || files.length === 0)
  fail('usage: node check.mjs --modules DIR [--version V] [--expect-failures] FILE...');

const require = createRequire(path.join(path.resolve(modules), 'check.cjs'));
const graphql = require('graphql');
const schemaFile = path.join(modules, '@shopify', 'dev-mcp', 'dist', 'data',
                             `admin_${version}.json.gz`);
if (!fs.existsSync(schemaFile))
  fail(`no published schema at ${schemaFile} (scripts/setup installs it)`);
const introspection = JSON.parse(zlib.gunzipSync(fs.readFileSync(schemaFile)));
const schema = graphql.buildClientSchema(introspection.data ?? introspection);

// The problems of one request, as texts; none when it passes.
function problemsOf(request) {
  let document;
  try {
    document = graphql.parse(request.query);
  } catch (error) {
    return [`does not parse: ${error.message}`];
  }
  const invalid = graphql.validate(schema, document);
  if (invalid.length > 0)
    return invalid.map((error) => error.message);
  const operations = document.definitions.filter((d) => d.kind === 'OperationDefinition');
  if (operations.length !== 1)
    return [`holds ${operations.length} operations, not one`];
  const coerced = graphql.getVariableValues(schema, operations[0].variableDefinitions ?? [],
                                            request.variables ?? {});
  if (coerced.errors)
    return coerced.errors.map((error) => `variables: ${error.message}`);
  const data = request.answer?.data;
  if (data === undefined || data === null)
    return [];
  // The answer read through the selection by the schema's own rules: a member missing
  // where the schema promises one, or a value of the wrong kind, is an error.
  const read = graphql.executeSync({ schema, document, rootValue: data,
                                     variableValues: coerced.coerced });
  return (read.errors ?? []).map((error) => `answer: ${error.message} at ${error.path?.join('.')}`);
}

let checked = 0;
let failed = 0;
for (const file of files) {
  const requests = JSON.parse(fs.readFileSync(file, 'utf8'));
  requests.forEach((request, index) => {
    ++checked;
    const name = /(query|mutation)\s+(\w+)/.exec(request.query ?? '')?.[2] ?? '(anonymous)';
    const problems = problemsOf(request);
    if (expectFailures) {
      const expected = new RegExp(request.expect ?? '.');
      if (!problems.some((problem) => expected.test(problem))) {
        ++failed;
        console.log(`${file} #${index} ${name}: expected to fail with /${request.expect}/, ` +
                    `got ${problems.length ? problems.join('; ') : 'no failure'}`);
      }
    } else if (problems.length > 0) {
      ++failed;
      console.log(`${file} #${index} ${name}: ${problems.join('; ')}`);
    }
  });
}
console.log(`${checked - failed} of ${checked} requests as expected against admin_${version}`);
process.exit(failed === 0 ? 0 : 1);
